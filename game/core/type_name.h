// The C++ name of a type without its namespaces ("EventDispatcher" for
// inkwall::EventDispatcher), as log lines and generated object names show types.
#pragma once

#include <string>
#include <typeinfo>

namespace inkwall {

// Template arguments keep their own qualification: "Pool<engine::Object>".
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return UnqualifiedTypeName(typeid(T));
}

}  // namespace inkwall
