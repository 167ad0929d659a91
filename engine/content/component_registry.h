// Every component type content may name, with its fields and methods, and the enums its
// fields use. The program fills one at start-up; the templates loaded with it refer to it.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/component_type.h"
#include "engine/content/field_adapter.h"
#include "engine/core/component.h"
#include "engine/core/methods.h"

namespace engine {

// Adds the fields and methods of one registered type C.
template <class C>
class ComponentRegistration {
 public:
  explicit ComponentRegistration(ComponentType& type) : type_(type) {}

  // A field content may set, by name; any kind FieldAdapter knows.
  template <class T, class Owner>
  requires std::is_base_of_v<Owner, C> ComponentRegistration& Field(std::string name, T Owner::*member) {
    static_assert(ContentFieldKind<T>, "this field's type has no FieldAdapter");
    lastField_ = name;
    type_.AddField(std::move(name), [member](const ContentValue& value) -> FieldSetter {
      return [member, loaded = FieldAdapter<T>::Load(value)](Component& component,
                                                             const InstanceObjects& objects) {
        static_cast<C&>(component).*member = FieldAdapter<T>::Resolve(loaded, objects);
      };
    });
    return *this;
  }

  // A field content sets through the component's setter, for state the component checks or
  // passes on (a collider's trigger flag, a body's type). The value kind is the setter's
  // parameter type unless given, e.g. Property<std::vector<Vec2>>("path", &C::SetPath).
  template <class Value = void, class Owner, class Arg>
  requires std::is_base_of_v<Owner, C> ComponentRegistration& Property(std::string name,
                                                                       void (Owner::*setter)(Arg)) {
    using V = std::conditional_t<std::is_void_v<Value>, std::remove_cvref_t<Arg>, Value>;
    static_assert(ContentFieldKind<V>, "this property's type has no FieldAdapter");
    lastField_ = name;
    type_.AddField(std::move(name), [setter](const ContentValue& value) -> FieldSetter {
      return [setter, loaded = FieldAdapter<V>::Load(value)](Component& component,
                                                             const InstanceObjects& objects) {
        (static_cast<C&>(component).*setter)(FieldAdapter<V>::Resolve(loaded, objects));
      };
    });
    return *this;
  }

  // Makes the field or property registered just before this call one that content must
  // set, and not empty, wherever a component of this type is created:
  //   .Field("path", &DrawingManager::path).Required()
  // Templates are checked when they load (see CheckRequiredFields).
  ComponentRegistration& Required() {
    if (lastField_.empty()) throw std::logic_error(type_.name() + ": Required() follows the field it marks");
    type_.RequireField(lastField_);
    return *this;
  }

  // Adds a check of the field or property registered just before this call: `check` sees
  // each value content gives it, once the value has been read, and refuses one with
  // value.Fail. For bounds a value's type cannot tell (a path too long to draw).
  ComponentRegistration& Check(std::function<void(const ContentValue&)> check) {
    if (lastField_.empty()) throw std::logic_error(type_.name() + ": Check() follows the field it checks");
    type_.CheckField(lastField_, std::move(check));
    return *this;
  }

  // Bounds how many components of this type one template may make, counted through its
  // instances as objects are: for components that cost far more than an object (actors
  // that steer every frame). A template past it is refused at load.
  ComponentRegistration& AtMost(int most) {
    type_.SetMostPerTemplate(most);
    return *this;
  }

  // A method content may bind to (buttons); also callable through Invoke by that name.
  template <class Owner>
  requires std::is_base_of_v<Owner, C> ComponentRegistration& Method(std::string name,
                                                                     void (Owner::*method)()) {
    Methods::Method call = [method](Component& component) { (static_cast<C&>(component).*method)(); };
    Methods::Register(typeid(C), name, call);
    type_.AddMethod(std::move(name), std::move(call));
    return *this;
  }

  // A method of one argument that content binds with the argument beside it
  // ({"object": ..., "method": "SettingClick", "argument": "Home/SettingButton"}); the
  // argument is any kind FieldAdapter knows, read from the template the binding is in.
  template <class Owner, class Arg>
  requires std::is_base_of_v<Owner, C> ComponentRegistration& Method(std::string name,
                                                                     void (Owner::*method)(Arg)) {
    using V = std::remove_cvref_t<Arg>;
    static_assert(ContentFieldKind<V>, "this argument's type has no FieldAdapter");
    type_.AddArgumentMethod(std::move(name), [method](const ContentValue& value) -> MethodResolver {
      return
          [method, loaded = FieldAdapter<V>::Load(value)](const InstanceObjects& objects) -> Methods::Method {
            return [method, argument = FieldAdapter<V>::Resolve(loaded, objects)](Component& component) {
              (static_cast<C&>(component).*method)(argument);
            };
          };
    });
    return *this;
  }

 private:
  ComponentType& type_;
  std::string lastField_;
};

class ComponentRegistry {
 public:
  using EnumNames = std::vector<std::pair<std::string, long long>>;

  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // Registers C under `name`; content makes it with its default constructor.
  template <class C>
  ComponentRegistration<C> Add(std::string name) {
    static_assert(std::is_base_of_v<Component, C> && std::is_default_constructible_v<C>,
                  "a registered type is a default-constructible Component");
    auto factory = [] { return std::shared_ptr<Component>(std::make_shared<C>()); };
    auto throwAsPointer = [] { throw static_cast<C*>(nullptr); };
    return ComponentRegistration<C>(
        Insert(std::make_unique<ComponentType>(name, typeid(C), factory, throwAsPointer)));
  }

  // The names content writes for the values of an enum used by fields.
  template <class E>
  requires std::is_enum_v<E>
  void AddEnum(std::initializer_list<std::pair<std::string_view, E>> values) {
    EnumNames names;
    for (auto& [name, value] : values) names.emplace_back(std::string(name), static_cast<long long>(value));
    enums_[typeid(E)] = std::move(names);
  }

  const ComponentType* Find(std::string_view name) const;
  const EnumNames* FindEnum(std::type_index type) const;
  // The registered name of a type, or its C++ name when it is not registered (a base type).
  std::string NameOf(std::type_index type) const;

 private:
  ComponentType& Insert(std::unique_ptr<ComponentType> type);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
  std::map<std::type_index, EnumNames> enums_;
};

}  // namespace engine
