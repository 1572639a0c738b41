#include "core/ui/component.h"

#include <algorithm>

#include "core/base/strings.h"

namespace vc::ui {

Component::Component(Component* owner, std::string className, std::string name)
    : owner_(owner), className_(std::move(className)), name_(std::move(name)) {
  ancestors_.push_back(className_);
  if (owner_) owner_->Insert(this);
}

Component::~Component() {
  // Owned components go first, newest first, each through Free() so that
  // forms among them run their last steps.
  while (!components_.empty()) components_.back()->Free();
  if (owner_) owner_->Remove(this);
}

void Component::Free() {
  if (freeing_) return;
  freeing_ = true;
  BeforeDestruction();
  delete this;
}

Component* Component::FindComponent(const std::string& name) const {
  for (Component* c : components_) {
    if (c->Name() == name) return c;
    if (Component* inner = c->FindComponent(name)) return inner;
  }
  return nullptr;
}

bool Component::InheritsFrom(const std::string& className) const {
  return std::find(ancestors_.begin(), ancestors_.end(), className) != ancestors_.end();
}

void Component::AddAncestor(const std::string& className) {
  if (!InheritsFrom(className)) ancestors_.insert(ancestors_.begin(), className);
}

bool Component::SetOrdinalProperty(const std::string& name, std::int64_t value) {
  auto it = properties_.find(name);
  if (it == properties_.end() || !it->second.set) return false;
  it->second.set(value);
  return true;
}

bool Component::GetOrdinalProperty(const std::string& name, std::int64_t& value) const {
  auto it = properties_.find(name);
  if (it == properties_.end() || !it->second.get) return false;
  value = it->second.get();
  return true;
}

bool Component::HasProperty(const std::string& name) const {
  return properties_.count(name) != 0;
}

void Component::Publish(const std::string& name, std::function<std::int64_t()> get,
                        std::function<void(std::int64_t)> set) {
  properties_[name] = Property{std::move(get), std::move(set)};
}

bool Component::NoCase::operator()(const std::string& a, const std::string& b) const {
  return UpperAscii(a) < UpperAscii(b);
}

void Component::Insert(Component* child) { components_.push_back(child); }

void Component::Remove(Component* child) {
  components_.erase(std::remove(components_.begin(), components_.end(), child),
                    components_.end());
}

}  // namespace vc::ui
