#include "core/ui/class_registry.h"

namespace vc::ui {

namespace {

// Built on first use: classes register from static initialisers of other
// files, whose order is not defined.
std::map<std::string, RegisteredClass>& Registry() {
  static std::map<std::string, RegisteredClass> registry;
  return registry;
}

}  // namespace

const PublishedMethod* RegisteredClass::FindMethod(const std::string& methodName) const {
  auto it = methods.find(methodName);
  return it == methods.end() ? nullptr : &it->second;
}

void RegisterNamedClass(RegisteredClass registeredClass) {
  std::string name = registeredClass.name;
  Registry()[name] = std::move(registeredClass);
}

void UnregisterNamedClass(const std::string& name) { Registry().erase(name); }

const RegisteredClass* FindRegisteredClass(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace vc::ui
