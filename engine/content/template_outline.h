// The objects a template makes when instantiated, nested instances expanded, in the order
// they are created: what paths and references are checked against at load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

class ComponentType;

class TemplateOutline {
 public:
  struct Entry {
    std::string name;
    int parent = -1;
    int depth = 0;  // how many objects it lies under
    std::vector<int> children;
    std::vector<const ComponentType*> components;  // in the order they are added
  };

  // Appends an object under `parent` (-1 for the root) and returns its index.
  int Add(std::string name, int parent, std::vector<const ComponentType*> components);
  // Appends the objects of an instanced template under `parent`, its root renamed.
  void AddInstance(const TemplateOutline& instanced, int parent, std::string rootName);

  int size() const { return static_cast<int>(entries_.size()); }
  // The depth of the deepest object; 0 for a template of one object.
  int height() const { return height_; }
  const Entry& at(int index) const { return entries_[static_cast<size_t>(index)]; }

  // The index of the object at a slash-separated path of names from the root, following the
  // first child of each name; "." stands for the object it is in, so "." alone is the root.
  // Fails, saying what is missing, when the path names no object.
  Result<int> Find(std::string_view path) const;

 private:
  std::vector<Entry> entries_;
  int height_ = 0;
};

}  // namespace engine
