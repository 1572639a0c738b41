#pragma once
// The class registry: a class registers itself under its name with a
// factory and its published methods, so that code that must not depend on
// it (the form preparation and the colour scheme) finds it by name at run
// time. A published method here takes one component and returns nothing,
// the one shape the framework calls.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vc::ui {

class Component;

// Base of objects made by a registered factory.
class RegisteredObject {
 public:
  virtual ~RegisteredObject() = default;
};

using PublishedMethod = std::function<void(RegisteredObject& self, Component& argument)>;

struct RegisteredClass {
  std::string name;
  std::function<std::unique_ptr<RegisteredObject>()> create;
  std::map<std::string, PublishedMethod> methods;

  // The published method of that name (exact), or nullptr.
  const PublishedMethod* FindMethod(const std::string& methodName) const;
};

// Registers a class; a class of the same name is replaced. (Not named
// RegisterClass: windows.h makes that name a macro.)
void RegisterNamedClass(RegisteredClass registeredClass);
// Removes the class of that name, if any.
void UnregisterNamedClass(const std::string& name);
// The class registered under that name (exact), or nullptr. The pointer is
// valid until the class is registered anew or removed.
const RegisteredClass* FindRegisteredClass(const std::string& name);

}  // namespace vc::ui
