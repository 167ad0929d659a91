// Operations of component types that can be called by name: delayed calls (Invoke) and
// buttons whose taps content binds to a method.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

class Methods {
 public:
  using Method = std::function<void(Component&)>;

  static void Register(std::type_index type, std::string name, Method method);
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Register(typeid(T), std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }
  // The method of the component's own type under that name, or nullptr.
  static const Method* Find(const Component& component, std::string_view name);
};

}  // namespace engine
