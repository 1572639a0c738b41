#pragma once
// Components: a name, the class name the system knows them by, an owner that
// frees them, and ordinal properties settable by name (the colour scheme
// sets Color, Visible, bevels, margins ... that way).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vc::ui {

class Component {
 public:
  Component(Component* owner, std::string className, std::string name = std::string());
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Runs the component's last steps (a form's FormDestroy) and deletes it;
  // an owner frees its components this way, newest first.
  void Free();

  const std::string& ClassName() const { return className_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Component* Owner() const { return owner_; }  // not owned
  // Owned components in creation order.
  const std::vector<Component*>& Components() const { return components_; }
  // Depth-first search among the owned components by Name (exact).
  Component* FindComponent(const std::string& name) const;

  // True when this component is of the named class or derives from it.
  bool InheritsFrom(const std::string& className) const;

  // Published ordinal properties, looked up without regard to letter case.
  // Set returns false when the component has no such property.
  bool SetOrdinalProperty(const std::string& name, std::int64_t value);
  bool GetOrdinalProperty(const std::string& name, std::int64_t& value) const;
  bool HasProperty(const std::string& name) const;

 protected:
  // Registers a published ordinal property; the setter runs like the
  // property's normal setter (repaints where the control would).
  void Publish(const std::string& name, std::function<std::int64_t()> get,
               std::function<void(std::int64_t)> set);
  // Records a further class name this class derives from (most derived last).
  void AddAncestor(const std::string& className);
  // Called once by Free() before the destructor runs.
  virtual void BeforeDestruction() {}

 private:
  struct Property {
    std::function<std::int64_t()> get;
    std::function<void(std::int64_t)> set;
  };
  struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  void Insert(Component* child);
  void Remove(Component* child);

  Component* owner_;  // not owned
  std::string className_;
  std::string name_;
  std::vector<std::string> ancestors_;
  std::vector<Component*> components_;  // owned
  std::map<std::string, Property, NoCase> properties_;
  bool freeing_ = false;
};

// unique_ptr deleter that frees a component the proper way.
struct ComponentDeleter {
  void operator()(Component* c) const { if (c) c->Free(); }
};
template <typename T>
using Owned = std::unique_ptr<T, ComponentDeleter>;

}  // namespace vc::ui
