/*
 * Keeps a program-wide table of callable operations by component type and name, which Register
 * fills and delayed calls search when they fall due.
 */
#include "engine/core/methods.h"

#include <map>

#include "engine/core/component.h"

namespace engine {
namespace {

std::map<std::type_index, std::map<std::string, Methods::Method, std::less<>>>& table() {
  static std::map<std::type_index, std::map<std::string, Methods::Method, std::less<>>> t;
  return t;
}

}  // namespace

void Methods::Register(std::type_index type, std::string name, Method method) {
  // Registering a name again for the same type replaces the earlier method.
  table()[type][std::move(name)] = std::move(method);
}

const Methods::Method* Methods::Find(const Component& component, std::string_view name) {
  // typeid gives the object's most derived type, so a method registered for a base class is not
  // found through a derived one.
  auto type = table().find(typeid(component));
  if (type == table().end()) return nullptr;
  auto method = type->second.find(name);
  return method == type->second.end() ? nullptr : &method->second;
}

}  // namespace engine
