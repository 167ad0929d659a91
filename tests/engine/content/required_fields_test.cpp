/*
 * Checks that a field registered as required may stay unset in a template that others place, but
 * not in one that is named by a component's field. The fixture loads prefabs with such a gap; each
 * case then loads Whole, followed by Maker, whose spawn field names it. The error has to point at
 * the place in the files where the value can be given.
 */
#include "engine/content/required_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "tests/engine/content/test_components.h"

namespace content_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A component that cannot work without the object it follows and at least one step.
class Keeper : public Component {
 public:
  Handle<Object> target;
  std::vector<int> steps;
  float pace = 0;
};

// The library holds Part, a prefab that leaves Keeper's target to whoever places it, and
// Holder, which places a Part without filling it in.
class RequiredFieldsTest : public ContentTest {
 protected:
  RequiredFieldsTest() {
    // Required() applies to the field declared just before it, so target and steps must be set
    // while pace may keep its default.
    registry.Add<Keeper>("Keeper")
        .Field("target", &Keeper::target)
        .Required()
        .Field("steps", &Keeper::steps)
        .Required()
        .Field("pace", &Keeper::pace);
    Load("Part",
         R"({"components": [{"type": "Keeper", "fields": {"steps": [1]}}], "children": [{"name": "Spot"}]})");
    Load("Holder", R"({"children": [{"template": "Part", "name": "P"}]})");
  }

  // Loads `whole` as Whole.json, then a template whose field names it; the error, if any.
  std::string ErrorMakingWhole(std::string_view whole) {
    try {
      library.LoadText(whole, "Whole.json");
      library.LoadText(R"({"components": [{"type": "Linker", "fields": {"spawn": "Whole"}}]})", "Maker.json");
    } catch (const ContentError& error) {
      return error.what();
    }
    return "";
  }
};

struct WholeCase {
  const char* what;
  const char* json;
  const char* error;  // empty when the template is complete
};

// Paths count children from 0. In InstanceLeavesOneOut the Part is the second child, so the error
// points at /children/1 of Whole.json and also at Part.json, where the Keeper is written.
// NestedInstanceLeavesOneOut reaches the same Part through Holder, yet the place given for an
// override is still the instance in Whole.json.
const WholeCase kWholeCases[] = {
    {"OwnComponentLeavesOneOut", R"({"components": [{"type": "Keeper", "fields": {"steps": [1]}}]})",
     R"(Whole.json: /components/0: Keeper needs "target")"},
    {"ChildComponentLeavesOneOut",
     R"({"children": [{"name": "A"}, {"name": "B", "components": [{"type": "Keeper", "fields": {"target": "."}}]}]})",
     R"(Whole.json: /children/1/components/0: Keeper needs "steps")"},
    {"InstanceLeavesOneOut", R"({"children": [{"name": "A"}, {"template": "Part", "name": "P"}]})",
     R"(Whole.json: /children/1: Keeper needs "target": set it in Part.json at /components/0 or in an override here)"},
    {"NestedInstanceLeavesOneOut", R"({"children": [{"template": "Holder"}]})",
     R"(Whole.json: /children/0: Keeper needs "target": set it in Part.json at /components/0 or in an override here)"},
    {"AnOverrideFillsItIn",
     R"({"children": [{"template": "Part", "name": "P", "overrides": {"Keeper": {"target": "P/Spot"}}}]})",
     ""},
    {"AnOverrideOnANestedInstanceFillsItIn",
     R"({"children": [{"template": "Holder", "name": "H", "overrides": {"P": {"Keeper": {"target": "H"}}}}]})",
     ""},
};

class MadeWholeTest : public RequiredFieldsTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(MadeWholeTest, IsRefusedWhereARequiredFieldIsLeftUnset) {
  const std::string error = ErrorMakingWhole(GetParam().json);
  if (*GetParam().error == '\0') {
    EXPECT_EQ(error, "");
    EXPECT_NE(library.Find("Maker"), nullptr);
  } else {
    EXPECT_THAT(error, HasSubstr(GetParam().error));
    EXPECT_EQ(library.Find("Maker"), nullptr) << "the load that names it is refused whole";
  }
}

INSTANTIATE_TEST_SUITE_P(Content, MadeWholeTest, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RequiredFieldsTest, APrefabOnlyPlacedByOthersIsCheckedOnlyWhenMadeByName) {
  EXPECT_THAT(library.names(), ElementsAre("Holder", "Part"));
  // The fixture has already loaded Part without an error; only this direct check finds the target
  // it leaves open.
  EXPECT_THROW(CheckRequiredFields(library.Get("Part")), ContentError);
}

TEST_F(RequiredFieldsTest, ARequiredFieldMayNotBeSetEmpty) {
  EXPECT_THAT(
      ErrorMakingWhole(R"({"components": [{"type": "Keeper", "fields": {"target": ".", "steps": []}}]})"),
      HasSubstr(R"(Whole.json: /components/0/fields/steps: Keeper needs "steps": it may not be empty)"));
  // A list set to empty is refused as Whole itself loads, unlike a field left out, which is
  // accepted until something names the template.
  EXPECT_EQ(library.Find("Whole"), nullptr);
}

}  // namespace
}  // namespace content_test
