// A component type as content knows it: its registered name, how to make one, the fields
// content may set and the methods content may bind to. Filled through ComponentRegistry::Add.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/methods.h"

namespace engine {

class Component;
class ContentValue;
class InstanceObjects;

// Sets one field of a freshly made component to the value its template holds.
using FieldSetter = std::function<void(Component&, const InstanceObjects&)>;
// Reads a field's JSON value at load (refusing bad values) into the setter that applies it.
using FieldLoader = std::function<FieldSetter(const ContentValue&)>;
// Makes the call of a bound method for one instance, its argument resolved there.
using MethodResolver = std::function<Methods::Method(const InstanceObjects&)>;
// Reads the argument content writes beside a binding of a method that takes one (refusing
// bad values) into what makes the call.
using ArgumentMethodLoader = std::function<MethodResolver(const ContentValue&)>;

class ComponentType {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;

  ComponentType(std::string name, std::type_index type, Factory factory, void (*throwAsPointer)())
      : name_(std::move(name)), type_(type), factory_(std::move(factory)), throwAsPointer_(throwAsPointer) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  std::shared_ptr<Component> Create() const { return factory_(); }

  const FieldLoader* FindField(std::string_view field) const;
  const Methods::Method* FindMethod(std::string_view method) const;
  // Fields content must set (and may not set empty) wherever a component of this type is
  // created, in the order they were registered.
  const std::vector<std::string>& requiredFields() const { return required_; }
  bool IsRequired(std::string_view field) const;
  const ArgumentMethodLoader* FindArgumentMethod(std::string_view method) const;
  // How many components of this type one template may make, its instances' included; 0
  // when only the bound on objects holds.
  int mostPerTemplate() const { return mostPerTemplate_; }
  void SetMostPerTemplate(int most) { mostPerTemplate_ = most; }

  // Whether a component of this type is a T (the type itself or one of its bases). Throwing
  // a null pointer of the registered type and catching it as T* asks the compiler's own
  // conversion rules, without making a component to test.
  template <class T>
  bool Is() const {
    try {
      throwAsPointer_();
    } catch (T*) {
      return true;
    } catch (...) {
    }
    return false;
  }

  void AddField(std::string field, FieldLoader loader);
  // Runs `check` on the field's JSON after its loader has read it.
  void CheckField(std::string_view field, std::function<void(const ContentValue&)> check);
  void AddMethod(std::string method, Methods::Method call);
  void RequireField(std::string_view field);
  void AddArgumentMethod(std::string method, ArgumentMethodLoader loader);

 private:
  std::string name_;
  std::type_index type_;
  Factory factory_;
  void (*throwAsPointer_)();
  std::map<std::string, FieldLoader, std::less<>> fields_;
  std::map<std::string, Methods::Method, std::less<>> methods_;
  std::vector<std::string> required_;
  std::map<std::string, ArgumentMethodLoader, std::less<>> argumentMethods_;
  int mostPerTemplate_ = 0;
};

}  // namespace engine
