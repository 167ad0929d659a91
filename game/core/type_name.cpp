/*
 * Demangles the type's name through the Itanium C++ ABI, then finds where the namespaces end in
 * one scan.
 */
#include "game/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace inkwall {

std::string UnqualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string full = status == 0 ? demangled.get() : type.name();
  // The name starts after the last "::" outside template arguments.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // In "inkwall::Pool<engine::Object>" the first "::" sets start to 9; the second sits at depth
    // 1 and is passed over.
    if (depth == 0 && full.compare(i, 2, "::") == 0) start = i + 2;
  }
  return full.substr(start);
}

}  // namespace inkwall
