// What making each template of a load leads to: the templates it instances and those its
// template fields name, which the game makes in turn. A loop through a template field would
// make templates without end (a level whose border is the level itself), so it is refused.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/content/content_value.h"

namespace engine {

class Template;

class TemplateLinks {
 public:
  void AddInstance(const Template& from, const Template& to) { links_[&from].push_back({&to, std::nullopt}); }
  // `field` is the value that names `to`, written in `from`.
  void AddField(const Template& from, const Template& to, const ContentValue& field) {
    links_[&from].push_back({&to, field});
  }

  // Throws ContentError at a template field on a loop, naming the templates around it.
  // Loops of instances alone are refused while templates are built. The walk starts from
  // the templates in the order they were loaded, so that of several loops the same one is
  // reported however the templates lie in memory.
  void RefuseLoops(const std::vector<const Template*>& loadOrder) const;

 private:
  struct Link {
    const Template* to;
    std::optional<ContentValue> field;  // none for an instance
  };
  struct Step {
    const Template* at;
    size_t next = 0;            // the next of its links to follow
    const Link* via = nullptr;  // the link that led here
  };

  [[noreturn]] void RefuseLoop(const std::vector<Step>& path, const Link& closing) const;

  std::map<const Template*, std::vector<Link>> links_;
};

}  // namespace engine
