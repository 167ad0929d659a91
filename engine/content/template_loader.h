// One all-or-nothing load of template files: each file is parsed and checked against the
// registry, the templates already loaded and the other files of the same load; the finished
// templates come back only when every one of them is sound.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_source.h"
#include "engine/content/content_value.h"
#include "engine/content/template.h"
#include "engine/content/template_links.h"

namespace engine {

class ComponentRegistry;

class TemplateLoader {
 public:
  using FindLoaded = std::function<const Template*(std::string_view)>;

  // `findLoaded` resolves names this load refers to; `findTaken` tells names a new
  // template may not have (by default the same look-up).
  TemplateLoader(const ComponentRegistry& registry, FindLoaded findLoaded, FindLoaded findTaken = {});
  TemplateLoader(const TemplateLoader&) = delete;
  TemplateLoader& operator=(const TemplateLoader&) = delete;

  // Parses one file; throws ContentError for malformed JSON or a name already taken.
  void Add(std::string file, std::string_view text);
  // Checks and builds every template added; throws ContentError at the first fault. Layers
  // the templates name are declared only once all of them are sound.
  std::vector<std::unique_ptr<Template>> Finish();

 private:
  enum class State { Waiting, Building, Built };
  struct Entry {
    std::unique_ptr<ContentSource> source;
    nlohmann::json document;
    std::unique_ptr<Template> made;
    State state = State::Waiting;
  };

  // A template being built, with the depth of the instance that asked for it (0 for one
  // built for itself) and the objects it makes so far.
  struct Building {
    const Template* made;
    int outerDepth = 0;
    int objects = 0;
  };

  const Template* Find(std::string_view name) const;
  void Build(Entry& entry, int outerDepth);
  // `depth` is that of the instance node, counted across the templates being built.
  const Template& Instanced(const ContentValue& name, int depth);
  // `depth` counts the objects above this one in its own file.
  TemplateNode ReadNode(const ContentValue& value, int depth);
  void CountObjects(const ContentValue& at, int count);
  // Refuses the template at `at` when it makes more components of a bounded type than the
  // type allows.
  void CountBoundedComponents(const Template& made, const ContentValue& at) const;
  // The names of the templates being built, outermost first, shortened when long.
  std::string BuildingChain() const;
  void ReadObjectValues(const ContentValue& value, ObjectValues& object);
  void TakeLayer(const ContentValue& value);
  ComponentValues ReadComponent(const ContentValue& value) const;
  void ReadFields(TemplateNode& node, const ContentValue& value) const;
  std::vector<FieldValue> ReadFieldValues(const ContentValue& fields, const ComponentType& type) const;
  std::vector<ComponentOverride> ReadOverrides(const ContentValue& overrides,
                                               const Template& instanced) const;
  ComponentOverride ReadOverride(const ContentValue& fields, const Template& instanced, int object,
                                 const ComponentType& type) const;

  const ComponentRegistry& registry_;
  FindLoaded findLoaded_;
  FindLoaded findTaken_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<std::string, Entry*, std::less<>> byName_;
  std::vector<Building> building_;                // outermost first
  std::set<std::string, std::less<>> newLayers_;  // named by this load, declared by Finish
  std::vector<const Template*> madeWhole_;        // named by this load's template fields
  TemplateLinks links_;
  int objectsInLoad_ = 0;
};

}  // namespace engine
