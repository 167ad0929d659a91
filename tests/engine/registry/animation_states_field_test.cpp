/*
 * Builds a small Dog.json template in memory with a given text as its Animator's "states" field,
 * and checks what the content loader makes of it. Good input is followed through loading and
 * instantiation into the Animator's AnimationState list. Bad input must throw a ContentError that
 * names the file and the JSON path of the fault, and must leave no template behind. The engine's
 * components are registered by the fixture before any text is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/component_registry.h"
#include "engine/content/content_error.h"
#include "engine/content/instantiate.h"
#include "engine/content/template_library.h"
#include "engine/core/scene.h"
#include "engine/registry/engine_components.h"
#include "engine/render/animator.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class AnimationStatesField : public ::testing::Test {
 protected:
  AnimationStatesField() { RegisterEngineComponents(registry); }

  // A template Dog.json with one Animator whose "states" field is `states`.
  static std::string DogWith(const std::string& states) {
    // The text goes in unquoted, so it must be valid JSON by itself; the closing brackets end the
    // fields, the component, the component list and the template.
    return R"({"components": [{"type": "Animator", "fields": {"states": )" + states + "}}]}";
  }
  // Only a ContentError is turned into text; an exception of another type escapes and fails the
  // test. If the load succeeds, the sentence returned contains no path, so the caller's substring
  // check fails with a readable reason.
  std::string LoadError(const std::string& states) {
    try {
      library.LoadText(DogWith(states), "Dog.json");
    } catch (const ContentError& error) {
      return error.what();
    }
    return "loaded without an error";
  }

  // Declared before the library, because members are built in order and the library is initialised
  // from the registry.
  ComponentRegistry registry;
  TemplateLibrary library{registry};
};

TEST_F(AnimationStatesField, ReachesTheAnimatorOfAnInstance) {
  // Between them the two states use every optional effect: idle has only the pulse, cry has all
  // the others, so a value read into the wrong effect shows up.
  library.LoadText(DogWith(R"([
      {"name": "idle", "scalePulse": {"amplitude": 0.03, "period": 2}},
      {"name": "cry", "frames": ["dog_cry", "dog_sob"], "fps": 4, "loop": false,
       "wobble": {"amplitude": 5, "period": 0.5}, "shake": {"amplitude": 0.1, "period": 0.2},
       "duration": 0.8, "grow": {"from": 0.5, "to": 1}, "fade": {"from": 1, "to": 0.2}}])"),
                   "Dog.json");
  Scene scene;
  auto* animator = Instantiate(scene, library.Get("Dog")).GetComponent<Animator>();
  // Stops the test here on a wrong count, since the indexing below would run past the end of the
  // list.
  ASSERT_EQ(animator->states.size(), 2u);
  const AnimationState& idle = animator->states[0];
  EXPECT_EQ(idle.name, "idle");
  ASSERT_TRUE(idle.scalePulse);
  EXPECT_FLOAT_EQ(idle.scalePulse->amplitude, 0.03f);
  // Effects that the JSON leaves out stay unset rather than becoming waves or ramps of zero.
  EXPECT_FALSE(idle.wobble || idle.shake || idle.grow || idle.fade);
  EXPECT_TRUE(idle.frames.empty());

  const AnimationState& cry = animator->states[1];
  EXPECT_EQ(cry.frames, (std::vector<std::string>{"dog_cry", "dog_sob"}));
  EXPECT_EQ(cry.fps, 4);
  EXPECT_FALSE(cry.loop);
  // Checked with ASSERT because the lines below dereference these optional values.
  ASSERT_TRUE(cry.wobble && cry.shake && cry.grow && cry.fade);
  EXPECT_FLOAT_EQ(cry.wobble->period, 0.5f);
  EXPECT_FLOAT_EQ(cry.shake->amplitude, 0.1f);
  EXPECT_FLOAT_EQ(cry.duration, 0.8f);
  EXPECT_FLOAT_EQ(cry.grow->from, 0.5f);
  EXPECT_FLOAT_EQ(cry.fade->to, 0.2f);
}

struct BadStates {
  const char* what;
  const char* states;
  const char* message;  // what follows "Dog.json: /components/0/fields/states"
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in its reports
  // instead of the struct's bytes.
  friend void PrintTo(const BadStates& c, std::ostream* out) { *out << c.what; }
};

// Where the path ends depends on the fault: a missing key is reported at the object that lacks it
// (/0), an unknown key or a bad value at the key itself (/0/fps), and a repeated name at the later
// of the two states (/1/name).
const BadStates kBadStates[] = {
    {"NotAList", R"({"name": "idle"})", ": expected an array"},
    {"NoName", R"([{"fps": 3}])", R"(/0: missing "name")"},
    {"EmptyName", R"([{"name": ""}])", "/0/name: a state needs a name"},
    {"SameNameTwice", R"([{"name": "idle"}, {"name": "idle"}])", "/1/name: a second state named 'idle'"},
    {"UnknownKey", R"([{"name": "idle", "wobbel": {}}])", R"(/0/wobbel: unknown key "wobbel")"},
    {"FrameNotAName", R"([{"name": "idle", "frames": ["a", 3]}])", "/0/frames/1: expected a string, got 3"},
    {"EmptyFrame", R"([{"name": "idle", "frames": [""]}])", R"(/0/frames/0: expected a sprite name, got "")"},
    {"ZeroFps", R"([{"name": "idle", "fps": 0}])", "/0/fps: expected a number above 0, got 0"},
    {"ZeroPeriod", R"([{"name": "idle", "wobble": {"amplitude": 4, "period": 0}}])",
     "/0/wobble/period: expected a number above 0, got 0"},
    {"WaveWithoutAmplitude", R"([{"name": "idle", "shake": {"period": 1}}])",
     R"(/0/shake: missing "amplitude")"},
    {"UnknownWaveKey", R"([{"name": "idle", "scalePulse": {"amplitude": 1, "period": 1, "phase": 0}}])",
     R"(/0/scalePulse/phase: unknown key "phase")"},
    {"NegativeDuration", R"([{"name": "boom", "duration": -1}])",
     "/0/duration: expected a number above 0, got -1"},
    {"RampWithoutEnd", R"([{"name": "boom", "grow": {"from": 0.4}}])", R"(/0/grow: missing "to")"},
    {"RampOfText", R"([{"name": "boom", "fade": {"from": "opaque", "to": 0}}])",
     R"(/0/fade/from: expected a number, got "opaque")"},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class BadStatesTest : public AnimationStatesField, public ::testing::WithParamInterface<BadStates> {};

TEST_P(BadStatesTest, AreRefusedNamingFileAndPath) {
  EXPECT_THAT(LoadError(GetParam().states),
              HasSubstr(std::string("Dog.json: /components/0/fields/states") + GetParam().message));
  // A refused template is not stored, not even partly.
  EXPECT_EQ(library.Find("Dog"), nullptr);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Content, BadStatesTest, ::testing::ValuesIn(kBadStates),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
