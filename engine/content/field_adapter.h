// How a C++ field type is read from content: FieldAdapter<T> turns the JSON at load into a
// checked value (Load) and that value into the field's value at instantiation (Resolve).
// Other modules add kinds by specialising it, e.g. for their sprite or sound references:
//   template <> struct FieldAdapter<SpriteRef> : PlainFieldAdapter<SpriteRef> {
//     static SpriteRef Load(const ContentValue& value);
//   };
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/component_type.h"
#include "engine/content/content_value.h"
#include "engine/content/instance_objects.h"
#include "engine/content/method_binding.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

namespace engine {

// Specialisations provide:
//   using Loaded = ...;                                   what the template keeps
//   static Loaded Load(const ContentValue& value);        refuses bad JSON with value.Fail
//   static T Resolve(const Loaded&, const InstanceObjects&);
template <class T>
struct FieldAdapter {};

template <class T>
concept ContentFieldKind = requires(const ContentValue& value, const InstanceObjects& objects) {
  typename FieldAdapter<T>::Loaded;
  { FieldAdapter<T>::Load(value) } -> std::convertible_to<typename FieldAdapter<T>::Loaded>;
  { FieldAdapter<T>::Resolve(FieldAdapter<T>::Load(value), objects) } -> std::convertible_to<T>;
};

// For kinds whose value does not depend on the instance: the loaded value is the field's.
template <class T>
struct PlainFieldAdapter {
  using Loaded = T;
  static T Resolve(const T& value, const InstanceObjects&) { return value; }
};

template <>
struct FieldAdapter<bool> : PlainFieldAdapter<bool> {
  static bool Load(const ContentValue& value) { return value.Bool(); }
};

template <>
struct FieldAdapter<int> : PlainFieldAdapter<int> {
  static int Load(const ContentValue& value) { return value.Integer(); }
};

template <>
struct FieldAdapter<float> : PlainFieldAdapter<float> {
  static float Load(const ContentValue& value);
};

template <>
struct FieldAdapter<std::string> : PlainFieldAdapter<std::string> {
  static std::string Load(const ContentValue& value) { return value.String(); }
};

// [x, y]
template <>
struct FieldAdapter<Vec2> : PlainFieldAdapter<Vec2> {
  static Vec2 Load(const ContentValue& value);
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldAdapter<Color> : PlainFieldAdapter<Color> {
  static Color Load(const ContentValue& value);
};

// The name of a value, as registered with ComponentRegistry::AddEnum.
template <class E>
requires std::is_enum_v<E>
struct FieldAdapter<E> : PlainFieldAdapter<E> {
  static E Load(const ContentValue& value) { return static_cast<E>(value.EnumValue(typeid(E))); }
};

// ["Default", "Ground"]: the named layers (a new name declares its layer once the load is
// sound, so the names are kept until then).
template <>
struct FieldAdapter<LayerMask> {
  using Loaded = std::vector<std::string>;
  static Loaded Load(const ContentValue& value);
  static LayerMask Resolve(const Loaded& names, const InstanceObjects&);
};

// The name of a template, which the game makes whole: its required fields are checked.
template <>
struct FieldAdapter<TemplateRef> : PlainFieldAdapter<TemplateRef> {
  static TemplateRef Load(const ContentValue& value) { return TemplateRef(&value.TemplateToMake()); }
};

// A path from the template's root ("Body/Head", "." for the root).
template <>
struct FieldAdapter<Handle<Object>> {
  using Loaded = int;
  static int Load(const ContentValue& value) { return value.ObjectPath(); }
  static Handle<Object> Resolve(int object, const InstanceObjects& objects) {
    return objects.at(object).handle();
  }
};

// The index among an outline object's `components` of the first that `matches`; fails at
// `at` with "<holder> has no <typeName> component" when none does.
int ComponentIndex(const ContentValue& at, const std::vector<const ComponentType*>& components,
                   const std::function<bool(const ComponentType&)>& matches, std::string_view holder,
                   std::string_view typeName);

// The path of an object that has a component that is a T; resolves to the first such.
int LoadComponentPath(const ContentValue& value, bool (*isWanted)(const ComponentType&),
                      std::type_index wanted);

template <class T>
struct FieldAdapter<Handle<T>> {
  static_assert(std::is_base_of_v<Component, T>, "a referenced type is Object or a component type");
  using Loaded = int;
  static int Load(const ContentValue& value) {
    return LoadComponentPath(
        value, [](const ComponentType& type) { return type.Is<T>(); }, typeid(T));
  }
  static Handle<T> Resolve(int object, const InstanceObjects& objects) {
    Component* component = objects.at(object).GetComponent<T>();
    return component->HandleOf<T>();
  }
};

// {"object": path, "component": type name, "method": name}: the first component of that
// type on that object, and a method registered for that type; "argument" is the value
// given to a method that takes one, and only to such a method.
struct MethodTarget {
  int object = 0;
  int component = 0;  // index among the object's components
  Methods::Method call;
  MethodResolver withArgument;  // set instead of `call` for a method with an argument
};

template <>
struct FieldAdapter<MethodBinding> {
  using Loaded = MethodTarget;
  static MethodTarget Load(const ContentValue& value);
  static MethodBinding Resolve(const MethodTarget& target, const InstanceObjects& objects);
};

// A plain callback (a button's onClick handlers) bound the same way as a MethodBinding.
template <>
struct FieldAdapter<std::function<void()>> {
  using Loaded = MethodTarget;
  static MethodTarget Load(const ContentValue& value) { return FieldAdapter<MethodBinding>::Load(value); }
  static std::function<void()> Resolve(const MethodTarget& target, const InstanceObjects& objects) {
    return [binding = FieldAdapter<MethodBinding>::Resolve(target, objects)] { binding.Invoke(); };
  }
};

// A JSON array of any kind above.
template <class T>
struct FieldAdapter<std::vector<T>> {
  using Loaded = std::vector<typename FieldAdapter<T>::Loaded>;
  static Loaded Load(const ContentValue& value) {
    Loaded items;
    const size_t count = value.ItemCount();
    for (size_t i = 0; i < count; ++i) items.push_back(FieldAdapter<T>::Load(value.Item(i)));
    return items;
  }
  static std::vector<T> Resolve(const Loaded& items, const InstanceObjects& objects) {
    std::vector<T> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(FieldAdapter<T>::Resolve(item, objects));
    return values;
  }
};

}  // namespace engine
