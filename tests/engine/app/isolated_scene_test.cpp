// A scene apart from the run's: what its objects do inside (store writes, sounds, vibrations,
// log lines, scene and input look-ups) never reaches the run, whose slots come back after.
#include "engine/app/isolated_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/run_context.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/read_file.h"
#include "engine/input/input.h"
#include "engine/services/vibrator.h"
#include "engine/store/prefs.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// The three kinds of call share one counter, so a zero at the end rules out each of them.
class CountingVibrator : public Vibrator {
 public:
  void Vibrate(int64_t) override { ++calls; }
  void Vibrate(const std::vector<int64_t>&, int32_t) override { ++calls; }
  void Cancel() override { ++calls; }
  int calls = 0;
};

// Does on waking everything a level's object could do to the game around it, and notes what
// it found there.
class Intruder : public Component {
 public:
  void Awake() override {
    sawOwnScene = Scene::Active() == &scene();
    sawInput = Input::Active() != nullptr;
    // Reading 5 here would mean the run's store shows through; -1 is the fallback for a key that
    // is not found.
    storedBefore = Prefs::GetInt("coins", -1);
    Prefs::SetInt("coins", 999);
    Log::Info("an intruder woke");
    Vibrator::Current().Vibrate(100);
    auto& player = object().AddComponent<AudioPlayer>();
    player.clip = std::make_shared<AudioClip>(AudioClip{.name = "buzz", .length = 1});
    player.Play();
  }
  // These three start at values the test rejects, so an Awake that never ran fails the checks.
  bool sawOwnScene = false;
  bool sawInput = true;
  int storedBefore = 0;
};

TEST(IsolatedScene, NothingDoneInsideReachesTheRunAndItsSlotsComeBack) {
  test_support::TempFolder folder;
  EngineOptions options;
  options.headless = true;
  options.tracePath = (folder.path() / "trace.jsonl").string();
  NullAudioBackend speakers;
  CountingVibrator vibrator;
  // The run gets a backend and a vibrator that the test holds, so a sound or vibration that leaks
  // out shows on them.
  RunContext run(options, {.playerData = false, .audio = &speakers, .vibrator = &vibrator});
  Prefs::SetInt("coins", 5);

  Intruder* intruder = nullptr;
  {
    IsolatedScene apart;
    // The intruder belongs to the scene apart, so its notes are read inside this block, while
    // apart still exists.
    apart.Run([&](Scene& scene) { intruder = &scene.CreateObject("intruder").AddComponent<Intruder>(); });
    EXPECT_TRUE(intruder->sawOwnScene);
    EXPECT_FALSE(intruder->sawInput);
    EXPECT_EQ(intruder->storedBefore, -1) << "the player's store is not read inside";
    // The exception must come out of Run, and the slot checks after the block then cover this way
    // out too.
    EXPECT_THROW(apart.Run([](Scene&) -> int { throw std::runtime_error("broken level"); }),
                 std::runtime_error);
  }

  // Addresses are compared: the run's very objects must be back, not others like them.
  EXPECT_EQ(Scene::Active(), &run.scene());
  EXPECT_EQ(Input::Active(), &run.input());
  EXPECT_EQ(&AudioBackend::Current(), &speakers);
  EXPECT_EQ(&Vibrator::Current(), &vibrator);
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_TRUE(speakers.voices().empty());
  EXPECT_EQ(vibrator.calls, 0);
  run.Finish();
  const Result<std::string> trace = ReadFile(options.tracePath);
  ASSERT_TRUE(trace) << trace.reason();
  // The word is in both the object's name and its log line, so its absence covers both.
  EXPECT_EQ(trace->find("intruder"), std::string::npos) << *trace;
  EXPECT_EQ(trace->find("buzz"), std::string::npos) << *trace;
  // Without this check, an empty trace would pass the two above.
  EXPECT_NE(trace->find("\"coins\":5"), std::string::npos) << "the run's own records are kept: " << *trace;
}

}  // namespace
}  // namespace engine
