/*
 * Wraps one JSON value so that refusing it throws a ContentError naming the file and the exact
 * place. Readers walk down from a document with Member and Item, each returning a child whose
 * pointer is one step longer, then take the value with a typed read. Names of templates, objects,
 * layers and enum values are looked up through the shared ContentSource. A ContentValue owns
 * neither the JSON nor the source, so both must outlive it. Bad content raises ContentError, while
 * outline, LayerName and EnumValue throw std::logic_error when the program has not set up what
 * they need.
 */
#include "engine/content/content_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/content/component_registry.h"
#include "engine/content/content_error.h"
#include "engine/content/content_source.h"
#include "engine/content/template_outline.h"
#include "engine/core/printable.h"
#include "engine/core/shown_json.h"

namespace engine {
namespace {

// A JSON pointer escapes "~" and "/" inside keys.
std::string EscapeKey(std::string_view key) {
  // One pass over the raw key keeps the "~" of an escape from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

std::string JoinNames(const auto& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
  return joined;
}

}  // namespace

void ContentValue::Fail(std::string_view message) const {
  throw ContentError(source_->file, pointer_, std::string(message));
}

void ContentValue::FailExpected(std::string_view what) const {
  Fail(fmt::format("expected {}, got {}", what, ShownJson(*json_)));
}

bool ContentValue::Bool() const {
  if (!json_->is_boolean()) FailExpected("true or false");
  return json_->get<bool>();
}

double ContentValue::Number() const {
  if (!json_->is_number()) FailExpected("a number");
  // Integers count as numbers too and are widened, so 3 reads as 3.0; those beyond 2^53 may be
  // rounded.
  const double number = json_->get<double>();
  if (!std::isfinite(number)) FailExpected("a finite number");
  return number;
}

float ContentValue::Float() const {
  const double number = Number();
  // Checked before the cast, because converting a double outside float's range is undefined: 1e39
  // is refused, while 0.1 passes and loses only precision.
  if (std::abs(number) > std::numeric_limits<float>::max())
    FailExpected(fmt::format("a number from {:g} to {:g}", -std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::max()));
  return static_cast<float>(number);
}

int ContentValue::Integer() const {
  if (!json_->is_number()) FailExpected("a whole number");
  // Going through double lets 3.0 pass as 3 while 2.5 is refused. A double holds every 32-bit
  // integer exactly, so the bounds below are exact and the cast after them cannot overflow.
  const double number = json_->get<double>();
  if (number != std::floor(number)) FailExpected("a whole number");
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    FailExpected("a whole number that fits 32 bits");
  return static_cast<int>(number);
}

const std::string& ContentValue::String() const {
  if (!json_->is_string()) FailExpected("a string");
  return json_->get_ref<const std::string&>();
}

bool ContentValue::Has(std::string_view key) const {
  // Unlike Member, this gives false for a value that is no object instead of failing. A key whose
  // value is null still counts as present.
  return json_->is_object() && json_->find(key) != json_->end();
}

ContentValue ContentValue::Member(std::string_view key) const {
  if (!json_->is_object()) FailExpected("an object");
  auto it = json_->find(key);
  // An absent key has no place of its own, so the failure points at the object that lacks it. A
  // key that is found extends the pointer: "/children/2" and "name" give "/children/2/name".
  if (it == json_->end()) Fail(fmt::format("missing \"{}\"", key));
  return ContentValue(*it, pointer_ + "/" + EscapeKey(key), *source_);
}

std::vector<std::string> ContentValue::MemberNames() const {
  if (!json_->is_object()) FailExpected("an object");
  std::vector<std::string> names;
  for (auto& [key, value] : json_->items()) names.push_back(key);
  return names;
}

// Refuses extra keys only; a missing one is left for Member to report. The failure is raised on a
// temporary child value, so it points at the unknown key and not at the object around it.
void ContentValue::CheckKeys(std::initializer_list<std::string_view> allowed) const {
  for (const std::string& key : MemberNames()) {
    bool known = false;
    for (std::string_view name : allowed) known = known || key == name;
    if (!known)
      ContentValue(json_->at(key), pointer_ + "/" + EscapeKey(key), *source_)
          .Fail(fmt::format("unknown key \"{}\" (known here: {})", Printable(key), JoinNames(allowed)));
  }
}

size_t ContentValue::ItemCount() const {
  if (!json_->is_array()) FailExpected("an array");
  return json_->size();
}

ContentValue ContentValue::Item(size_t index) const {
  if (!json_->is_array()) FailExpected("an array");
  // The JSON library's const operator[] does not check array bounds, so the index must be stopped
  // here: with two items, index 2 fails as "missing item 2".
  if (index >= json_->size()) Fail(fmt::format("missing item {}", index));
  return ContentValue((*json_)[index], pointer_ + "/" + std::to_string(index), *source_);
}

const ComponentRegistry& ContentValue::registry() const { return source_->registry; }

const TemplateOutline& ContentValue::outline() const {
  if (!source_->outline)
    throw std::logic_error("a content value reads references before its template's tree is known");
  return *source_->outline;
}

const Template& ContentValue::NamedTemplate() const {
  const std::string& name = String();
  const Template* found = source_->findTemplate(name);
  if (!found) Fail(fmt::format("no template named \"{}\"", Printable(name)));
  return *found;
}

const Template& ContentValue::TemplateToMake() const {
  const Template& named = NamedTemplate();
  // The named template may still be loading, so its full check is handed on and not run here.
  // Without a madeWhole callback the name must still exist, but nothing is noted.
  if (source_->madeWhole) source_->madeWhole(*this, named);
  return named;
}

int ContentValue::ObjectPath() const {
  const std::string& path = String();
  // The index found here is the one InstanceObjects::at takes later, so the path is searched once
  // at load and not again for each instance.
  const Result<int> object = outline().Find(path);
  if (!object) Fail(fmt::format("no object at \"{}\": {}", Printable(path), object.reason()));
  return *object;
}

const std::string& ContentValue::LayerName() const {
  if (!source_->takeLayer) throw std::logic_error("a content value names a layer outside a template load");
  // takeLayer may refuse the value by throwing, so the name is returned only after it has been
  // accepted.
  source_->takeLayer(*this);
  return String();
}

// Returning a long long lets one function serve every enum type; FieldAdapter casts the value back
// to the enum. Names must match exactly, including case.
long long ContentValue::EnumValue(std::type_index type) const {
  const auto* names = registry().FindEnum(type);
  if (!names) throw std::logic_error("a field's enum type " + registry().NameOf(type) + " is not registered");
  const std::string& name = String();
  for (auto& [known, value] : *names)
    if (known == name) return value;
  // Built only on failure. The views borrow the registry's strings just long enough to format the
  // message.
  std::vector<std::string_view> known;
  for (auto& entry : *names) known.push_back(entry.first);
  Fail(fmt::format("unknown value \"{}\" (one of {})", Printable(name), JoinNames(known)));
}

}  // namespace engine
