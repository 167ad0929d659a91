/*
 * Turns JSON texts into finished templates in two stages. Add parses each text and claims its
 * name, so that files of one load can refer to each other in any order. Finish then builds each
 * tree, going first into whatever it instances from the same load, since a node needs the finished
 * outline of its instance. building_ is the stack of those nested builds; the depth, object and
 * self-instancing checks read it. Field values are a second pass over the same JSON, and checks
 * that span templates wait until all are built.
 */
#include "engine/content/template_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/content/component_registry.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/content/field_adapter.h"
#include "engine/content/required_fields.h"
#include "engine/core/layers.h"
#include "engine/core/printable.h"

namespace engine {
namespace {

// Bounds far past what any level needs, so that hostile content is refused before it can
// use up the stack or the memory: how deep objects nest, counted through instances, and how
// many objects one template and one load may make (instances of instances multiply).
constexpr int kDeepestNesting = 64;
// An instance costs the whole size of its template's outline: ten instances of 1,000 objects each
// already reach this bound, so the root that holds them is one too many.
constexpr int kMostObjects = 10'000;
// Sums the outlines of the load's templates, so an object counts once in its own template and
// again in each one that instances it.
constexpr int kMostObjectsInALoad = 250'000;

// Appends an object before its children, depth first, and an instance as its finished outline.
// Gather and Checker number objects in the same order, so a change here must be made there too.
void AddToOutline(TemplateOutline& outline, const TemplateNode& node, int parent) {
  if (node.instanceOf) {
    outline.AddInstance(node.instanceOf->outline(), parent, node.object.name);
    return;
  }
  std::vector<const ComponentType*> types;
  for (const ComponentValues& component : node.components) types.push_back(component.type);
  const int index = outline.Add(node.object.name, parent, std::move(types));
  for (const TemplateNode& child : node.children) AddToOutline(outline, child, index);
}

// An instance node has copied its template's root values, perhaps before that template had its
// layer number, so the number is worked out again from the name. The objects inside the instance
// belong to the other template and are not visited.
void AssignLayers(TemplateNode& node) {
  node.object.layer = Layers::Declare(node.object.layerName).value();
  for (TemplateNode& child : node.children) AssignLayers(child);
}

// What a required field may not be set to: nothing, an empty text or an empty list.
bool IsEmptyValue(const nlohmann::json& json) {
  // Zero, false and an empty object are not empty in this sense and pass.
  return json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty()) ||
         (json.is_array() && json.empty());
}

// Names held in newLayers_ are not declared yet, so their slots still count as free here;
// TakeLayer allows for that.
int FreeLayers() {
  int free = 0;
  for (int layer = 0; layer < Layers::kCount; ++layer) free += Layers::LayerToName(layer).empty() ? 1 : 0;
  return free;
}

}  // namespace

// The fallback copies the member findLoaded_, not the parameter, which has been moved from by
// then. This relies on findLoaded_ being declared before findTaken_.
TemplateLoader::TemplateLoader(const ComponentRegistry& registry, FindLoaded findLoaded, FindLoaded findTaken)
    : registry_(registry),
      findLoaded_(std::move(findLoaded)),
      findTaken_(findTaken ? std::move(findTaken) : findLoaded_) {}

// Templates of this load come before those already loaded. One found here may not be built yet:
// its name, file and address hold, but its tree and outline may still be empty.
const Template* TemplateLoader::Find(std::string_view name) const {
  if (auto it = byName_.find(name); it != byName_.end()) return it->second->made.get();
  return findLoaded_(name);
}

void TemplateLoader::Add(std::string file, std::string_view text) {
  // Entries live on the heap because the callback below and byName_ keep plain pointers to them,
  // which must survive entries_ growing.
  auto entry = std::make_unique<Entry>();
  entry->source = std::make_unique<ContentSource>(
      ContentSource{file, registry_, [this](std::string_view name) { return Find(name); }, nullptr,
                    [this](const ContentValue& value) { TakeLayer(value); },
                    [this, from = entry.get()](const ContentValue& field, const Template& named) {
                      // Only noted here, since the named template may still be waiting to be
                      // built; Finish checks it once all are.
                      madeWhole_.push_back(&named);
                      links_.AddField(*from->made, named, field);
                    }});
  entry->document = ParseContentJson(text, file);
  const ContentValue root(entry->document, "", *entry->source);
  if (!root.json().is_object()) root.FailExpected("an object (a template)");
  // The root's "name" names the template; without one, the file does.
  std::string name = std::filesystem::path(file).stem().string();
  // Kept so that a fault in the name is reported at the "name" member when there is one, otherwise
  // at the root. Without it "levels/dog.json" makes a template named "dog".
  std::optional<ContentValue> nameValue;
  if (root.Has("name")) {
    nameValue = root.Member("name");
    name = nameValue->String();
  }
  const ContentValue& at = nameValue ? *nameValue : root;
  if (name.empty()) at.Fail("a template needs a name");
  // Asks findTaken_ rather than Find for names outside this load: a name may be open to reference
  // and still be free for a new template to take.
  const auto inThisLoad = byName_.find(name);
  if (const Template* taken = inThisLoad != byName_.end() ? inThisLoad->second->made.get() : findTaken_(name))
    at.Fail(fmt::format("a template named \"{}\" is already loaded from {}", Printable(name), taken->file()));
  entry->made = std::make_unique<Template>(name, std::move(file));
  // The template joins the load only here, so a text refused above leaves no entry behind.
  byName_[name] = entry.get();
  entries_.push_back(std::move(entry));
}

std::vector<std::unique_ptr<Template>> TemplateLoader::Finish() {
  // A template instanced by an earlier entry has been built by the time its turn comes, and is
  // skipped.
  for (auto& entry : entries_)
    if (entry->state == State::Waiting) Build(*entry, 0);
  std::vector<const Template*> loadOrder;
  for (const auto& entry : entries_) loadOrder.push_back(entry->made.get());
  // The links are complete only now, as template fields add theirs while field values are read.
  links_.RefuseLoops(loadOrder);
  // Many fields may name the same template; it is checked once.
  std::set<const Template*> checked;
  for (const Template* whole : madeWhole_)
    if (checked.insert(whole).second) CheckRequiredFields(*whole);
  std::vector<std::unique_ptr<Template>> made;
  for (auto& entry : entries_) {
    // Layers are shared by the whole program, so none is declared before the last check has
    // passed.
    AssignLayers(entry->made->root_);
    // Moves the pointer, not the template, so instanceOf pointers between templates stay valid.
    made.push_back(std::move(entry->made));
  }
  // Layers that only layer masks name.
  for (const std::string& name : newLayers_) Layers::Declare(name);
  // Readies the loader for another load. building_ needs no clearing, since each finished Build
  // has removed its own entry.
  entries_.clear();
  byName_.clear();
  newLayers_.clear();
  madeWhole_.clear();
  links_ = {};
  objectsInLoad_ = 0;
  return made;
}

void TemplateLoader::Build(Entry& entry, int outerDepth) {
  Template& made = *entry.made;
  // Set before reading the tree: this state is how Instanced recognises a template that leads back
  // to itself.
  entry.state = State::Building;
  building_.push_back({&made, outerDepth});
  const ContentValue root(entry.document, "", *entry.source);
  made.root_ = ReadNode(root, 0);
  // Must come before the outline, which records the name. A root that is an instance has copied
  // the name of its template: "puppy" made as an instance of "dog" would otherwise have a root
  // called "dog".
  made.root_.object.name = made.name();
  AddToOutline(made.outline_, made.root_, -1);
  CountBoundedComponents(made, root);
  // Field values may refer to objects by path, so the outline has to be in place before ReadFields
  // runs.
  entry.source->outline = &made.outline_;
  objectsInLoad_ += made.outline_.size();
  if (objectsInLoad_ > kMostObjectsInALoad)
    root.Fail(
        fmt::format("the templates of this load make more than {} objects in all", kMostObjectsInALoad));
  ReadFields(made.root_, root);
  building_.pop_back();
  entry.state = State::Built;
}

std::string TemplateLoader::BuildingChain() const {
  constexpr size_t kEnds = 3;
  std::string chain;
  for (size_t i = 0; i < building_.size(); ++i) {
    // With eight templates a to h, i jumps from 3 to 5 and the chain reads a -> b -> c -> ... -> f
    // -> g -> h. Up to six are written in full.
    if (building_.size() > 2 * kEnds && i == kEnds) {
      chain += " -> ...";
      i = building_.size() - kEnds;
    }
    chain += (chain.empty() ? "" : " -> ") + Printable(building_[i].made->name());
  }
  return chain;
}

const Template& TemplateLoader::Instanced(const ContentValue& value, int depth) {
  const std::string& name = value.String();
  auto it = byName_.find(name);
  // Only templates of this load have a state to look at or can still need building.
  if (it == byName_.end()) return value.NamedTemplate();
  Entry& entry = *it->second;
  if (entry.state == State::Building) {
    // The loop starts where the template first stands on the stack: if a instances b and b
    // instances a, the message shows a -> b -> a.
    auto first = std::find_if(building_.begin(), building_.end(),
                              [&](const Building& b) { return b.made == entry.made.get(); });
    std::string chain;
    for (auto step = first; step != building_.end(); ++step) chain += Printable(step->made->name()) + " -> ";
    value.Fail(fmt::format("\"{}\" instances itself: {}{}", Printable(name), chain, Printable(name)));
  }
  // Bounds the recursion through Build and ReadNode by itself, because object depth does not: a
  // root that is an instance adds no depth, so a chain of such templates would stay at depth 0.
  if (entry.state == State::Waiting) {
    if (building_.size() >= static_cast<size_t>(kDeepestNesting))
      value.Fail(fmt::format("templates are instanced inside each other more than {} deep: {} -> {}",
                             kDeepestNesting, BuildingChain(), Printable(name)));
    Build(entry, depth);
  }
  return *entry.made;
}

void TemplateLoader::CountBoundedComponents(const Template& made, const ContentValue& at) const {
  // Counts over the outline, which includes the components inside instances. A bound of zero or
  // less means no limit, and such types are not counted.
  std::map<const ComponentType*, int> counts;
  for (int i = 0; i < made.outline_.size(); ++i)
    for (const ComponentType* type : made.outline_.at(i).components)
      if (type->mostPerTemplate() > 0 && ++counts[type] > type->mostPerTemplate())
        at.Fail(fmt::format("{} makes more than {} {} components", Printable(made.name()),
                            type->mostPerTemplate(), type->name()));
}

// Charges the innermost template being built. A nested build has left the stack before its
// instance is counted, so the cost falls on the template that holds the instance.
void TemplateLoader::CountObjects(const ContentValue& at, int count) {
  int& objects = building_.back().objects;
  objects += count;
  if (objects > kMostObjects)
    at.Fail(
        fmt::format("{} makes more than {} objects", Printable(building_.back().made->name()), kMostObjects));
}

TemplateNode TemplateLoader::ReadNode(const ContentValue& value, int depth) {
  if (!value.json().is_object()) value.FailExpected("an object");
  // A template built for an instance at depth 3 has its root at 3 and that root's children at 4.
  const int across = building_.back().outerDepth + depth;
  if (across > kDeepestNesting) {
    // Equal means no instance led here, so there is no chain to show.
    if (across == depth) value.Fail(fmt::format("objects are nested more than {} deep", kDeepestNesting));
    value.Fail(
        fmt::format("objects are nested more than {} deep, counted through the instances that lead here: {}",
                    kDeepestNesting, BuildingChain()));
  }
  TemplateNode node;
  if (value.Has("template")) {
    value.CheckKeys({"template", "name", "tag", "layer", "active", "transform", "overrides"});
    // May build the named template and so grow building_; no reference into that vector may be
    // held across this call.
    node.instanceOf = &Instanced(value.Member("template"), across);
    const TemplateOutline& instanced = node.instanceOf->outline();
    // A template that was already built is not read again at this depth, so its height is added
    // instead: at depth 60, a height of 5 gives 65 and is refused.
    if (across + instanced.height() > kDeepestNesting)
      value.Fail(fmt::format("objects are nested more than {} deep: \"{}\" nests {} deep itself",
                             kDeepestNesting, Printable(node.instanceOf->name()), instanced.height()));
    CountObjects(value, instanced.size());
    links_.AddInstance(*building_.back().made, *node.instanceOf);
    // Starts from the values of the template's root; ReadObjectValues then replaces only those the
    // instance writes.
    node.object = node.instanceOf->root().object;
    ReadObjectValues(value, node.object);
    return node;
  }
  value.CheckKeys({"name", "tag", "layer", "active", "transform", "components", "children"});
  // The root may go without, as Build names it after the template.
  if (depth > 0 && !value.Has("name")) value.Fail("missing \"name\"");
  // Counted before the children are read, so an oversized tree is refused before it is all in
  // memory.
  CountObjects(value, 1);
  ReadObjectValues(value, node.object);
  if (value.Has("components")) {
    const ContentValue components = value.Member("components");
    for (size_t i = 0, count = components.ItemCount(); i < count; ++i)
      node.components.push_back(ReadComponent(components.Item(i)));
  }
  if (value.Has("children")) {
    const ContentValue children = value.Member("children");
    for (size_t i = 0, count = children.ItemCount(); i < count; ++i)
      node.children.push_back(ReadNode(children.Item(i), depth + 1));
  }
  return node;
}

// A missing key leaves the value as it was, which is what lets an instance change only its tag,
// say. The layer is kept by name until AssignLayers gives it a number.
void TemplateLoader::ReadObjectValues(const ContentValue& value, ObjectValues& object) {
  if (value.Has("name")) {
    const ContentValue name = value.Member("name");
    object.name = name.String();
    if (object.name.empty()) name.Fail("an object needs a name");
    if (object.name.find('/') != std::string::npos)
      name.Fail("an object's name cannot contain \"/\" (paths use it)");
  }
  if (value.Has("tag")) object.tag = value.Member("tag").String();
  if (value.Has("layer")) object.layerName = value.Member("layer").LayerName();
  if (value.Has("active")) object.active = value.Member("active").Bool();
  if (value.Has("transform")) {
    const ContentValue transform = value.Member("transform");
    transform.CheckKeys({"position", "rotation", "scale"});
    if (transform.Has("position")) object.position = FieldAdapter<Vec2>::Load(transform.Member("position"));
    if (transform.Has("rotation")) object.rotation = FieldAdapter<float>::Load(transform.Member("rotation"));
    if (transform.Has("scale")) object.scale = FieldAdapter<Vec2>::Load(transform.Member("scale"));
  }
}

void TemplateLoader::TakeLayer(const ContentValue& value) {
  const std::string& name = value.String();
  if (name.empty()) value.Fail("a layer needs a name");
  // A name that is declared or already held by this load takes no further slot.
  if (Layers::NameToLayer(name) >= 0 || newLayers_.contains(name)) return;
  // With three slots free and three names held, a fourth new name is refused.
  if (static_cast<int>(newLayers_.size()) >= FreeLayers())
    value.Fail(
        fmt::format("no room for layer \"{}\": all {} layers are named", Printable(name), Layers::kCount));
  newLayers_.insert(name);
}

// Accepts "fields" without reading it; ReadFields comes back for it once the outline exists.
ComponentValues TemplateLoader::ReadComponent(const ContentValue& value) const {
  value.CheckKeys({"type", "enabled", "fields"});
  const ContentValue typeName = value.Member("type");
  ComponentValues component;
  component.type = registry_.Find(typeName.String());
  if (!component.type)
    typeName.Fail(fmt::format("unknown component type \"{}\"", Printable(typeName.String())));
  if (value.Has("enabled")) component.enabled = value.Member("enabled").Bool();
  return component;
}

// Field values are read once the whole tree is known, so that their paths can be checked.
void TemplateLoader::ReadFields(TemplateNode& node, const ContentValue& value) const {
  if (node.instanceOf) {
    if (value.Has("overrides")) node.overrides = ReadOverrides(value.Member("overrides"), *node.instanceOf);
    return;
  }
  // Nodes and JSON are matched by position, so ReadNode must keep components and children in file
  // order. When a list is missing its loop does not run, and the absent member is not asked for.
  for (size_t i = 0; i < node.components.size(); ++i) {
    const ContentValue component = value.Member("components").Item(i);
    if (component.Has("fields"))
      node.components[i].fields = ReadFieldValues(component.Member("fields"), *node.components[i].type);
  }
  for (size_t i = 0; i < node.children.size(); ++i)
    ReadFields(node.children[i], value.Member("children").Item(i));
}

std::vector<FieldValue> TemplateLoader::ReadFieldValues(const ContentValue& fields,
                                                        const ComponentType& type) const {
  std::vector<FieldValue> values;
  for (const std::string& name : fields.MemberNames()) {
    const ContentValue field = fields.Member(name);
    const FieldLoader* loader = type.FindField(name);
    if (!loader) field.Fail(fmt::format("{} has no field \"{}\"", type.name(), Printable(name)));
    // Overrides pass through here too, so they cannot blank a required field. One that is left out
    // altogether is not refused here, since a template that places this one may still set it.
    if (type.IsRequired(name) && IsEmptyValue(field.json()))
      field.Fail(fmt::format("{} needs \"{}\": it may not be empty", type.name(), name));
    values.push_back({name, (*loader)(field)});
  }
  return values;
}

// Keys name a component type of the instance's root, or the path of an object inside the
// instance whose value maps component types to field values.
std::vector<ComponentOverride> TemplateLoader::ReadOverrides(const ContentValue& overrides,
                                                             const Template& instanced) const {
  std::vector<ComponentOverride> read;
  for (const std::string& key : overrides.MemberNames()) {
    const ContentValue entry = overrides.Member(key);
    // Types are tried first, so a key that is both a type and an object's path means the type, on
    // object 0, the instance's root.
    if (const ComponentType* type = registry_.Find(key)) {
      read.push_back(ReadOverride(entry, instanced, 0, *type));
      continue;
    }
    const Result<int> object = instanced.outline().Find(key);
    if (!object)
      entry.Fail(fmt::format("\"{}\" is no component type, nor an object of \"{}\": {}", Printable(key),
                             Printable(instanced.name()), object.reason()));
    for (const std::string& typeName : entry.MemberNames()) {
      const ContentValue fields = entry.Member(typeName);
      const ComponentType* type = registry_.Find(typeName);
      if (!type) fields.Fail(fmt::format("unknown component type \"{}\"", Printable(typeName)));
      read.push_back(ReadOverride(fields, instanced, *object, *type));
    }
  }
  return read;
}

ComponentOverride TemplateLoader::ReadOverride(const ContentValue& fields, const Template& instanced,
                                               int object, const ComponentType& type) const {
  const TemplateOutline::Entry& entry = instanced.outline().at(object);
  // Types are told apart by address, not by name.
  const int component = ComponentIndex(
      fields, entry.components, [&type](const ComponentType& c) { return &c == &type; },
      fmt::format("\"{}\" of \"{}\"", Printable(entry.name), Printable(instanced.name())), type.name());
  // The object index counts within the instance's own outline. When the instance's root is object
  // 5 of the whole, an override for object 2 lands on object 7, as Gather works it out.
  return {object, component, ReadFieldValues(fields, type)};
}

}  // namespace engine
