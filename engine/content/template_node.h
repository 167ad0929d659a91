// One object of a template's tree as loaded: its own values, its components with their
// field values and its children; or an instance of another template with its overrides.
#pragma once

#include <string>
#include <vector>

#include "engine/content/component_type.h"
#include "engine/core/vec.h"

namespace engine {

class Template;

// The values of the object itself (for an instance, those of the instanced root as the
// instance node changes them).
struct ObjectValues {
  std::string name;
  std::string tag = "Untagged";
  std::string layerName = "Default";
  int layer = 0;  // the index of layerName, declared when the load succeeds
  bool active = true;
  Vec2 position{0, 0};  // local, like rotation and scale
  float rotation = 0;
  Vec2 scale{1, 1};
};

// One field value as a template sets it, by the field's name.
struct FieldValue {
  std::string name;
  FieldSetter set;
};

struct ComponentValues {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<FieldValue> fields;
};

// Field values an instance node sets on one component inside the instanced tree.
struct ComponentOverride {
  int object = 0;     // in the instanced template's outline
  int component = 0;  // index among that object's components
  std::vector<FieldValue> fields;
};

struct TemplateNode {
  ObjectValues object;
  std::vector<ComponentValues> components;
  std::vector<TemplateNode> children;
  const Template* instanceOf = nullptr;  // set for an instance node, which has no components or children
  std::vector<ComponentOverride> overrides;
};

}  // namespace engine
