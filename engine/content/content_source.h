// What a value being loaded can look up: the file it comes from, the registry of component
// types, the templates known so far, the object outline of the template it is written in,
// and the layers the load will declare.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ComponentRegistry;
class ContentValue;
class Template;
class TemplateOutline;

struct ContentSource {
  std::string file;
  const ComponentRegistry& registry;
  // The template of that name among those loaded and those being loaded, or nullptr.
  std::function<const Template*(std::string_view)> findTemplate;
  // Set once the tree of the template in this file is known, before its fields are read.
  const TemplateOutline* outline = nullptr;
  // Takes the layer name a value holds, refusing it when it is empty or no layer would be
  // left for it; the names taken are declared only once the whole load is sound.
  std::function<void(const ContentValue&)> takeLayer;
  // Notes a template that a template field (the value given) names, to be checked whole,
  // and for loops back to its own template, when the load ends.
  std::function<void(const ContentValue&, const Template&)> madeWhole;
};

}  // namespace engine
