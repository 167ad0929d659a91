/*
 * Stores component types by name and looks them up. The map owns each type through a pointer, so
 * references handed out stay valid as more are added.
 */
#include "engine/content/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

ComponentType& ComponentRegistry::Insert(std::unique_ptr<ComponentType> type) {
  // Copied first, because the type is moved from by the time the error needs its name.
  const std::string name = type->name();
  auto [it, added] = types_.emplace(name, std::move(type));
  if (!added) throw std::logic_error("component type '" + name + "' is registered twice");
  return *it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const ComponentRegistry::EnumNames* ComponentRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
  for (auto& [name, registered] : types_)
    if (registered->type() == type) return name;
  int status = 0;
  // The demangled name is allocated with malloc, so it is copied and then freed; on failure the
  // raw name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return readable;
}

}  // namespace engine
