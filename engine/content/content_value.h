// A JSON value of a content file together with where it sits (file and JSON path), so that
// whoever reads it can refuse it with a message that points the author at the right place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class ComponentRegistry;
class Template;
class TemplateOutline;
struct ContentSource;

class ContentValue {
 public:
  ContentValue(const nlohmann::json& json, std::string pointer, const ContentSource& source)
      : json_(&json), pointer_(std::move(pointer)), source_(&source) {}

  const nlohmann::json& json() const { return *json_; }

  // Throws ContentError "<file>: <pointer>: <message>".
  [[noreturn]] void Fail(std::string_view message) const;
  // Fails with "expected <what>, got <this value>".
  [[noreturn]] void FailExpected(std::string_view what) const;

  // Typed reads that fail with "expected ..." when the JSON has another type.
  bool Bool() const;
  double Number() const;  // finite
  float Float() const;    // finite and within a float's range
  int Integer() const;    // a whole number that fits an int
  const std::string& String() const;

  // Members of an object; Member fails when the key is absent or this is no object.
  bool Has(std::string_view key) const;
  ContentValue Member(std::string_view key) const;
  std::vector<std::string> MemberNames() const;
  // Fails at the first key that is not one of `allowed`.
  void CheckKeys(std::initializer_list<std::string_view> allowed) const;

  // Items of an array; ItemCount fails when this is no array.
  size_t ItemCount() const;
  ContentValue Item(size_t index) const;

  const ComponentRegistry& registry() const;
  // The outline of the template this value is written in (set while fields are read).
  const TemplateOutline& outline() const;
  // This string as the name of a template, which must exist.
  const Template& NamedTemplate() const;
  // The same, for a template the game makes whole from this value (a template field): the
  // load checks its required fields once every template of the load is built.
  const Template& TemplateToMake() const;
  // This string as a path from the root of the template it is written in, which must name
  // an object; returns that object's index in the outline.
  int ObjectPath() const;
  // This string as the name of a layer, which the load declares once it is sound.
  const std::string& LayerName() const;
  // This string as a name registered for the enum type `type`; returns its value.
  long long EnumValue(std::type_index type) const;

 private:
  const nlohmann::json* json_;
  std::string pointer_;  // in its file; "" is the whole file
  const ContentSource* source_;
};

}  // namespace engine
