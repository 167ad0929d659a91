/*
 * Turns the JSON of a component's field into its value in two stages: Load checks it when content
 * is read, and Resolve gives the value for one instance. Numbers, points and colours are finished
 * by Load. References to objects, components and methods are kept as indexes into the template's
 * outline, because the live objects do not exist yet, and Resolve applies those indexes to the
 * instance's own objects. Resolve repeats none of the checks, so it must be given what Load
 * returned and objects in outline order.
 */
#include "engine/content/field_adapter.h"

#include <fmt/format.h>

#include "engine/content/component_registry.h"
#include "engine/content/template_outline.h"
#include "engine/core/printable.h"
#include "engine/core/world_box.h"

namespace engine {
namespace {

float ColorChannel(const ContentValue& value) {
  // Compared as a double, before narrowing, so that a value just above 1 is refused and not
  // rounded to 1. Number has already refused NaN, which would slip past both comparisons.
  const double channel = value.Number();
  if (channel < 0 || channel > 1) value.FailExpected("a colour channel in 0..1");
  return static_cast<float>(channel);
}

// Either letter case maps to 10..15, so 'b' gives 11; -1 marks a character that is no hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color HexColor(const ContentValue& value) {
  const std::string& text = value.String();
  // The length is tested first so that text[0] exists. Both allowed lengths leave whole pairs
  // after the "#", which keeps text[i + 1] in the loop inside the string.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    value.FailExpected("a colour \"#rrggbb\" or \"#rrggbbaa\"");
  // Alpha starts at 1 for the six-digit form, whose loop never reaches it.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) value.FailExpected("a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // As i runs 1, 3, 5, 7, i / 2 gives channels 0 to 3. "#ff8000" becomes 255/255 = 1, 128/255 =
    // about 0.502, 0 and the default alpha 1.
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

float FieldAdapter<float>::Load(const ContentValue& value) { return value.Float(); }

// Every [x, y] of content (positions, scales, sizes, points) lies in the world box.
Vec2 FieldAdapter<Vec2>::Load(const ContentValue& value) {
  if (!value.json().is_array() || value.json().size() != 2) value.FailExpected("[x, y]");
  // A bad part fails at its own item, while a point outside the box fails at the whole pair.
  const Vec2 point{value.Item(0).Float(), value.Item(1).Float()};
  if (!WorldBox::Contains(point)) value.FailExpected("[x, y] with each part " + WorldBox::Range());
  return point;
}

Color FieldAdapter<Color>::Load(const ContentValue& value) {
  if (value.json().is_string()) return HexColor(value);
  // The size is settled before any item is read, so a fifth number is refused and not silently
  // ignored.
  if (!value.json().is_array() || value.json().size() < 3 || value.json().size() > 4)
    value.FailExpected("a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
  Color color{ColorChannel(value.Item(0)), ColorChannel(value.Item(1)), ColorChannel(value.Item(2)), 1};
  if (value.json().size() == 4) color.a = ColorChannel(value.Item(3));
  return color;
}

std::vector<std::string> FieldAdapter<LayerMask>::Load(const ContentValue& value) {
  std::vector<std::string> names;
  // LayerName also hands each name to the load, so that its layer can be declared before Resolve
  // asks for the number. An empty array gives an empty list.
  for (size_t i = 0, count = value.ItemCount(); i < count; ++i) names.push_back(value.Item(i).LayerName());
  return names;
}

LayerMask FieldAdapter<LayerMask>::Resolve(const std::vector<std::string>& names, const InstanceObjects&) {
  // Each layer found sets the bit of its number: layers 0 and 3 add 1 and 8. A repeated name
  // changes nothing, and a name with a negative number is skipped.
  LayerMask mask;
  for (const std::string& name : names)
    if (const int layer = Layers::NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
  return mask;
}

int ComponentIndex(const ContentValue& at, const std::vector<const ComponentType*>& components,
                   const std::function<bool(const ComponentType&)>& matches, std::string_view holder,
                   std::string_view typeName) {
  // The first match wins, so the order of the components decides between several that fit.
  for (size_t i = 0; i < components.size(); ++i)
    if (matches(*components[i])) return static_cast<int>(i);
  at.Fail(fmt::format("{} has no {} component", holder, typeName));
}

int LoadComponentPath(const ContentValue& value, bool (*isWanted)(const ComponentType&),
                      std::type_index wanted) {
  const int object = value.ObjectPath();
  // The index is dropped, as the call is made for its refusal. Resolve for a Handle<T> finds the
  // component again with GetComponent and uses it without a null test, so it relies on this check.
  ComponentIndex(value, value.outline().at(object).components, isWanted,
                 fmt::format("\"{}\"", Printable(value.String())), value.registry().NameOf(wanted));
  return object;
}

MethodTarget FieldAdapter<MethodBinding>::Load(const ContentValue& value) {
  value.CheckKeys({"object", "component", "method", "argument"});
  const int object = value.Member("object").ObjectPath();
  const ContentValue typeName = value.Member("component");
  const ComponentType* type = value.registry().Find(typeName.String());
  if (!type) typeName.Fail(fmt::format("unknown component type \"{}\"", Printable(typeName.String())));
  // Types are compared by address, so a component of a derived type does not match here, unlike in
  // the Is<T> test used for handles.
  const int component = ComponentIndex(
      typeName, value.outline().at(object).components, [type](const ComponentType& c) { return &c == type; },
      fmt::format("\"{}\"", Printable(value.Member("object").String())), type->name());
  const ContentValue method = value.Member("method");
  const Methods::Method* call = type->FindMethod(method.String());
  const ArgumentMethodLoader* withArgument = type->FindArgumentMethod(method.String());
  if (!call && !withArgument)
    method.Fail(fmt::format("{} has no method \"{}\"", type->name(), Printable(method.String())));
  // A plain method wins if the name is registered both ways. Only one of `call` and `withArgument`
  // is ever filled, which is how Resolve tells the two apart.
  if (call) {
    if (value.Has("argument"))
      value.Member("argument").Fail(fmt::format("{}.{} takes no argument", type->name(), method.String()));
    return {object, component, *call, nullptr};
  }
  if (!value.Has("argument"))
    method.Fail(fmt::format("{}.{} needs an \"argument\"", type->name(), method.String()));
  // The argument's JSON is read now, so a bad one fails at load; what is kept is the resolver that
  // makes the call for an instance.
  return {object, component, nullptr, (*withArgument)(value.Member("argument"))};
}

MethodBinding FieldAdapter<MethodBinding>::Resolve(const MethodTarget& target,
                                                   const InstanceObjects& objects) {
  // The stored index fits the live object because Build adds components in the order the template
  // lists them.
  Component& component = *objects.at(target.object).components()[static_cast<size_t>(target.component)];
  // A call with an argument is made anew from this instance's objects, so the argument can refer
  // to them; a plain call is the same for every instance.
  return MethodBinding(component.handle(), target.withArgument ? target.withArgument(objects) : target.call);
}

}  // namespace engine
