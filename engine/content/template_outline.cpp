/*
 * Keeps a tree as a flat list whose entries name their parent and children by index, and resolves
 * paths over it. A parent must already be in the list when something is appended under it, because
 * its depth is read then.
 */
#include "engine/content/template_outline.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/printable.h"
#include "engine/core/split_text.h"

namespace engine {

int TemplateOutline::Add(std::string name, int parent, std::vector<const ComponentType*> components) {
  const int index = size();
  const int depth = parent >= 0 ? at(parent).depth + 1 : 0;
  entries_.push_back({std::move(name), parent, depth, {}, std::move(components)});
  if (parent >= 0) entries_[static_cast<size_t>(parent)].children.push_back(index);
  height_ = std::max(height_, depth);
  return index;
}

void TemplateOutline::AddInstance(const TemplateOutline& instanced, int parent, std::string rootName) {
  // Indices inside the instanced outline shift by the entries already here: with 5 present, its
  // entry 1 with parent 0 becomes entry 6 with parent 5.
  const int offset = size();
  const int base = parent >= 0 ? at(parent).depth + 1 : 0;
  for (const Entry& entry : instanced.entries_) {
    Entry copy = entry;
    copy.parent = entry.parent < 0 ? parent : entry.parent + offset;
    copy.depth = entry.depth + base;
    for (int& child : copy.children) child += offset;
    entries_.push_back(std::move(copy));
  }
  // Needs an instanced outline with at least its root, which landed at offset.
  entries_[static_cast<size_t>(offset)].name = std::move(rootName);
  height_ = std::max(height_, base + instanced.height_);
  if (parent >= 0) entries_[static_cast<size_t>(parent)].children.push_back(offset);
}

Result<int> TemplateOutline::Find(std::string_view path) const {
  if (path.empty()) return Failure{"the path is empty (\".\" is the root)"};
  int current = 0;
  for (const std::string_view name : SplitText(path, "/")) {
    if (name.empty()) return Failure{"a path has a name between each pair of slashes"};
    // Staying at the current object makes "./a" and "a" name the same one.
    if (name == ".") continue;
    const auto& children = at(current).children;
    const auto found =
        std::find_if(children.begin(), children.end(), [&](int child) { return at(child).name == name; });
    if (found == children.end())
      return Failure{fmt::format("\"{}\" has no child \"{}\"", Printable(at(current).name), Printable(name))};
    current = *found;
  }
  return current;
}

}  // namespace engine
