#include "engine/content/required_fields.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/template.h"

namespace engine {
namespace {

// The names of the fields set on each component, by outline object and component index.
using SetFields = std::vector<std::vector<std::set<std::string, std::less<>>>>;

// Walks `node` in outline order, as Instantiate applies field values.
void Gather(const TemplateNode& node, size_t& next, SetFields& set) {
  if (node.instanceOf) {
    const size_t first = next;
    Gather(node.instanceOf->root(), next, set);
    for (const ComponentOverride& override : node.overrides)
      for (const FieldValue& field : override.fields)
        set[first + static_cast<size_t>(override.object)][static_cast<size_t>(override.component)].insert(
            field.name);
    return;
  }
  auto& components = set[next++];
  components.resize(node.components.size());
  for (size_t i = 0; i < node.components.size(); ++i)
    for (const FieldValue& field : node.components[i].fields) components[i].insert(field.name);
  for (const TemplateNode& child : node.children) Gather(child, next, set);
}

std::string Shown(const std::string& pointer) { return pointer.empty() ? "/" : pointer; }

class Checker {
 public:
  Checker(const Template& whole, SetFields set) : whole_(whole), set_(std::move(set)) {}

  // `node` is written in `file` at `pointer`; `outer` is the pointer in the whole
  // template's file of the instance node it lies in, empty while in the whole's own nodes.
  void Check(const TemplateNode& node, const Template& file, const std::string& pointer,
             const std::string& outer) {
    if (node.instanceOf) {
      Check(node.instanceOf->root(), *node.instanceOf, "", outer.empty() ? Shown(pointer) : outer);
      return;
    }
    const size_t object = next_++;
    for (size_t i = 0; i < node.components.size(); ++i) {
      const ComponentType& type = *node.components[i].type;
      for (const std::string& field : type.requiredFields())
        if (!set_[object][i].contains(field))
          Refuse(type, field, file, fmt::format("{}/components/{}", pointer, i), outer);
    }
    for (size_t i = 0; i < node.children.size(); ++i)
      Check(node.children[i], file, fmt::format("{}/children/{}", pointer, i), outer);
  }

 private:
  [[noreturn]] void Refuse(const ComponentType& type, const std::string& field, const Template& file,
                           const std::string& component, const std::string& outer) const {
    if (outer.empty())
      throw ContentError(whole_.file(), component, fmt::format("{} needs \"{}\"", type.name(), field));
    throw ContentError(whole_.file(), outer,
                       fmt::format("{} needs \"{}\": set it in {} at {} or in an override here", type.name(),
                                   field, file.file(), component));
  }

  const Template& whole_;
  SetFields set_;
  size_t next_ = 0;
};

}  // namespace

void CheckRequiredFields(const Template& whole) {
  SetFields set(static_cast<size_t>(whole.outline().size()));
  size_t next = 0;
  Gather(whole.root(), next, set);
  Checker(whole, std::move(set)).Check(whole.root(), whole, "", "");
}

}  // namespace engine
