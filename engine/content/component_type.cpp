/*
 * Holds what content may use of one component type: its field loaders, its methods with and
 * without an argument, and the names of its required fields. A field must be added before it can
 * be checked or required, and a broken registration throws std::logic_error. Lookups hand out
 * pointers into the maps, or nullptr for an unknown name.
 */
#include "engine/content/component_type.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const FieldLoader* ComponentType::FindField(std::string_view field) const {
  auto it = fields_.find(field);
  return it == fields_.end() ? nullptr : &it->second;
}

const Methods::Method* ComponentType::FindMethod(std::string_view method) const {
  auto it = methods_.find(method);
  return it == methods_.end() ? nullptr : &it->second;
}

const ArgumentMethodLoader* ComponentType::FindArgumentMethod(std::string_view method) const {
  auto it = argumentMethods_.find(method);
  return it == argumentMethods_.end() ? nullptr : &it->second;
}

void ComponentType::AddField(std::string field, FieldLoader loader) {
  if (fields_.contains(field)) throw std::logic_error(name_ + " registers field '" + field + "' twice");
  fields_.emplace(std::move(field), std::move(loader));
}

void ComponentType::CheckField(std::string_view field, std::function<void(const ContentValue&)> check) {
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw std::logic_error(name_ + " checks field '" + std::string(field) + "', which it does not register");
  // The old loader moves into the new one, so checks added later nest around earlier ones and run
  // after them. A value the loader refuses by throwing never reaches `check`.
  it->second = [load = std::move(it->second), check = std::move(check)](const ContentValue& value) {
    FieldSetter setter = load(value);
    check(value);
    return setter;
  };
}

void ComponentType::AddMethod(std::string method, Methods::Method call) {
  // Both method maps share one set of names, so a name has either a plain call or an argument
  // loader.
  if (methods_.contains(method) || argumentMethods_.contains(method))
    throw std::logic_error(name_ + " registers method '" + method + "' twice");
  methods_.emplace(std::move(method), std::move(call));
}

bool ComponentType::IsRequired(std::string_view field) const {
  return std::find(required_.begin(), required_.end(), field) != required_.end();
}

void ComponentType::RequireField(std::string_view field) {
  if (!fields_.contains(field))
    throw std::logic_error(name_ + " requires field '" + std::string(field) +
                           "', which it does not register");
  // Requiring a field again changes nothing and keeps its first place in the order.
  if (!IsRequired(field)) required_.emplace_back(field);
}

void ComponentType::AddArgumentMethod(std::string method, ArgumentMethodLoader loader) {
  if (methods_.contains(method) || argumentMethods_.contains(method))
    throw std::logic_error(name_ + " registers method '" + method + "' twice");
  argumentMethods_.emplace(std::move(method), std::move(loader));
}

}  // namespace engine
