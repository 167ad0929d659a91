#include "engine/content/instantiate.h"

#include <span>
#include <vector>

#include "engine/content/instance_objects.h"

namespace engine {
namespace {

void ApplyObjectValues(Object& object, const ObjectValues& values) {
  object.name = values.name;
  object.tag = values.tag;
  object.layer = values.layer;
  Transform& transform = object.transform();
  transform.SetLocalPosition(values.position);
  transform.SetLocalRotation(values.rotation);
  transform.SetLocalScale(values.scale);
  object.SetActive(values.active);
}

// Creates the objects and components of `node` in outline order, appending each object.
Object& Build(Scene& scene, const TemplateNode& node, Transform* parent, std::vector<Object*>& objects) {
  if (node.instanceOf) {
    Object& root = Build(scene, node.instanceOf->root(), parent, objects);
    ApplyObjectValues(root, node.object);
    return root;
  }
  Object& object = scene.CreateObject(node.object.name, parent);
  objects.push_back(&object);
  for (const ComponentValues& values : node.components) {
    auto component = values.type->Create();
    component->SetEnabled(values.enabled);
    object.AddComponent(std::move(component));
  }
  for (const TemplateNode& child : node.children) Build(scene, child, &object.transform(), objects);
  ApplyObjectValues(object, node.object);
  return object;
}

// Sets field values in the same order as Build made the objects. `written` holds the objects
// of the template the node is written in, whose paths its references use.
void ApplyFields(const TemplateNode& node, std::span<Object* const> all, size_t& next,
                 const InstanceObjects& written) {
  if (node.instanceOf) {
    const size_t first = next;
    const InstanceObjects instance(
        all.subspan(first, static_cast<size_t>(node.instanceOf->outline().size())));
    ApplyFields(node.instanceOf->root(), all, next, instance);
    // Overrides come after the instanced template's own values, and are written here.
    for (const ComponentOverride& override : node.overrides) {
      Component& component =
          *instance.at(override.object).components()[static_cast<size_t>(override.component)];
      for (const FieldValue& field : override.fields) field.set(component, written);
    }
    return;
  }
  Object& object = *all[next++];
  for (size_t i = 0; i < node.components.size(); ++i)
    for (const FieldValue& field : node.components[i].fields) field.set(*object.components()[i], written);
  for (const TemplateNode& child : node.children) ApplyFields(child, all, next, written);
}

// The tree with its values set, while the scene holds off waking what is added.
Object& BuildAsleep(Scene& scene, const Template& source, Transform* parent, const Vec2* position) {
  Scene::WakeDeferral deferral(scene);
  std::vector<Object*> objects;
  objects.reserve(static_cast<size_t>(source.outline().size()));
  Object& root = Build(scene, source.root(), parent, objects);
  if (position) root.transform().SetPosition(*position);
  size_t next = 0;
  ApplyFields(source.root(), objects, next, InstanceObjects(objects));
  return root;
}

Object& Make(Scene& scene, const Template& source, Transform* parent, const Vec2* position) {
  Object& root = BuildAsleep(scene, source, parent, position);
  scene.WakeTree(root);
  return root;
}

}  // namespace

Object& Instantiate(Scene& scene, const Template& source, Vec2 position, Transform* parent) {
  return Make(scene, source, parent, &position);
}

Object& Instantiate(Scene& scene, const Template& source, Transform* parent) {
  return Make(scene, source, parent, nullptr);
}

Object& BuildDormant(Scene& scene, const Template& source, Transform* parent) {
  return BuildAsleep(scene, source, parent, nullptr);
}

}  // namespace engine
