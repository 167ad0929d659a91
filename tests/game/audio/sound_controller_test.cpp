// The sound controller: settings at wake and start, the music channel and its per-frame
// volume, the pooled effect players, and the duplicate that removes itself.
#include "game/audio/sound_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/frame.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "tests/support/active_scene.h"

namespace inkwall {
namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::Handle;

// Tests count time in these steps: 31 frames are about 0.517 s, just enough to outlast the
// half-second effect clips.
constexpr float kFrame = 1 / 60.0f;

// Each call makes a distinct clip of the given length in seconds. Tests that compare clips compare
// pointers, so they go back to the slot's own Clip instead of making a second one of the same
// name.
std::shared_ptr<const AudioClip> Clip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// A scene with a store, a null backend and the "sound" records of the trace; the
// controller is made by each test, after it has set the store up.
class SoundControllerTest : public testing::Test {
 protected:
  // Store, backend and sink are in place before a test can make a controller, which already
  // touches the store when it wakes.
  SoundControllerTest() {
    engine::Prefs::Use(&store);
    engine::AudioBackend::Use(&backend);
    engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
      // Whole records are kept, so tests can check the channel as well as the name and the order.
      if (type == "sound") sounds.push_back(fields);
    });
  }
  ~SoundControllerTest() override {
    // The scene is emptied while the store and backend are still installed; then the globals let
    // go of this fixture's members before those are destroyed.
    scene.Clear();
    engine::Trace::SetSink({});
    engine::AudioBackend::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }

  SoundController& MakeController(const char* name = "SoundController") {
    // Adding the component wakes the controller at once, but its start waits for the first frame.
    // Tests use that gap to look at the state in between.
    return scene.CreateObject(name).AddComponent<SoundController>();
  }
  // A controller that has started, with its slots filled.
  SoundController& StartedController() {
    // The slots are filled between wake and start. GetIems is deliberately not among them, so it
    // stands for a slot without a clip, and the volumes 0.4 and 0.7 can be told apart from the
    // default-looking 1.
    SoundController& sound = MakeController();
    sound.BGHomeMusic = {Clip("home", 10), 1};
    sound.BGGamePlayMusic = {Clip("game", 10), 0.4f};
    sound.ClickDefaultButton = {Clip("click", 0.1f), 0.7f};
    sound.BeeSound = {Clip("bee", 0.5f), 1};
    sound.DrawSound = {Clip("draw", 0.5f), 1};
    RunFrames(1);
    return sound;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(scene, kFrame);
  }
  // Lists are compared as raw pointers, which checks both which players are in them and in what
  // order.
  static std::vector<const AudioPlayer*> Players(const std::vector<Handle<AudioPlayer>>& list) {
    std::vector<const AudioPlayer*> players;
    for (auto& p : list) players.push_back(p.get());
    return players;
  }
  static nlohmann::json Sound(const char* name, const char* channel) {
    return {{"name", name}, {"channel", channel}};
  }

  engine::MemoryStore store;
  engine::NullAudioBackend backend;
  // Declared after the store and backend, so it is destroyed before them; the member below refers
  // to it and so comes after.
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  std::vector<nlohmann::json> sounds;
};

struct SettingsCase {
  const char* name;
  // An empty optional means the key is left out of the store, which differs from a stored 0.
  std::optional<int> storedMusic, storedSound;
  // These are the values expected in the store after wake, while the two flags below are what the
  // controller holds after start.
  int musicAfterWake, soundAfterWake;
  bool onMusic, onSound;
  // GoogleTest finds this by argument lookup and prints the case's name in failure messages
  // instead of raw bytes.
  friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

class SoundControllerSettings : public SoundControllerTest,
                                public testing::WithParamInterface<SettingsCase> {};

TEST_P(SoundControllerSettings, WakeStoresMissingDefaultsAndStartReadsThem) {
  const SettingsCase& c = GetParam();
  // The store has to be set up before the controller is made, since wake fills in whatever is
  // missing.
  if (c.storedMusic) store.SetInt(Data::IS_MUSIC_ON, *c.storedMusic);
  if (c.storedSound) store.SetInt(Data::IS_SOUND_ON, *c.storedSound);
  SoundController& sound = MakeController();
  // The fallback of -1 matches no expected value, so a key that was not written fails the check.
  EXPECT_EQ(store.GetInt(Data::IS_MUSIC_ON, -1), c.musicAfterWake);
  EXPECT_EQ(store.GetInt(Data::IS_SOUND_ON, -1), c.soundAfterWake);
  EXPECT_TRUE(sound.OnMusic && sound.OnSound) << "both are on until it starts";

  RunFrames(1);
  EXPECT_EQ(sound.OnMusic, c.onMusic);
  EXPECT_EQ(sound.OnSound, c.onSound);
}

// In the last case a stored 2 is left untouched by wake but read as off by start: the test for
// "on" is equality with 1, not being nonzero.
INSTANTIATE_TEST_SUITE_P(Cases, SoundControllerSettings,
                         testing::Values(SettingsCase{"NothingStored", {}, {}, 1, 1, true, true},
                                         SettingsCase{"MusicOff", 0, {}, 0, 1, false, true},
                                         SettingsCase{"SoundOff", {}, 0, 1, 0, true, false},
                                         SettingsCase{"OnlyOneMeansOn", 2, 1, 2, 1, false, true}),
                         [](const testing::TestParamInfo<SettingsCase>& info) {
                           // GoogleTest appends this to the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST_F(SoundControllerTest, FirstControllerIsInstanceAndADuplicateDestroysItsOwnObject) {
  SoundController& first = MakeController("Sound");
  MakeController("Sound copy");
  EXPECT_EQ(SoundController::Instance(), &first);
  EXPECT_TRUE(first.object().dontDestroyOnLoad);
  ASSERT_TRUE(first.BackgroundSound);
  EXPECT_EQ(&first.BackgroundSound->object(), &first.object());
  EXPECT_EQ(first.BackgroundSound->channel, "music");

  // The duplicate's object is gone after one frame, and the first controller stays the instance
  // throughout.
  RunFrames(1);
  EXPECT_EQ(scene.Find("Sound copy"), nullptr);
  EXPECT_EQ(SoundController::Instance(), &first);
  first.BGHomeMusic = {Clip("home", 10), 1};
  // A pointer to member names the slot, and the clip is taken from the current instance, here the
  // one just filled on the first controller.
  SoundController::PlayBackgroundSound(&SoundController::BGHomeMusic);
  EXPECT_TRUE(first.BackgroundSound->isPlaying());
}

TEST_F(SoundControllerTest, StopBackgroundSoundSilencesTheMusicForOneFrameAndKeepsItsPlace) {
  SoundController& sound = StartedController();
  AudioPlayer& music = *sound.BackgroundSound;
  SoundController::PlayBackgroundSound(sound.BGHomeMusic);
  RunFrames(30);

  // Stopping sets the volume to 0 without halting playback. The next frame writes the volume again
  // from OnMusic, so it returns to 1, and the time reads 31 frames because the clip kept running.
  SoundController::StopBackgroundSound();
  EXPECT_EQ(music.volume, 0);
  EXPECT_TRUE(music.isPlaying());
  RunFrames(1);
  EXPECT_EQ(music.volume, 1);
  EXPECT_NEAR(music.time(), 31 * kFrame, 1e-4);

  // With OnMusic false the per-frame write gives 0 as well, so the silence lasts beyond one frame.
  sound.OnMusic = false;
  SoundController::StopBackgroundSound();
  RunFrames(5);
  EXPECT_EQ(music.volume, 0) << "with music off it stays silent";
}

TEST_F(SoundControllerTest, MusicOffAtStartPlaysSilentlyUntilMusicIsTurnedOn) {
  // Stored before the controller starts, as start is what copies the setting into OnMusic.
  store.SetInt(Data::IS_MUSIC_ON, 0);
  SoundController& sound = StartedController();
  AudioPlayer& music = *sound.BackgroundSound;
  SoundController::PlayBackgroundSound(sound.BGHomeMusic, true);
  EXPECT_TRUE(music.isPlaying());
  RunFrames(20);
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices().begin()->second.volume, 0);

  // Turning music on changes only the volume. The same voice goes on at 21 frames, and the single
  // sound record shows that nothing was played anew.
  sound.OnMusic = true;
  RunFrames(1);
  EXPECT_EQ(backend.voices().begin()->second.volume, 1);
  EXPECT_NEAR(music.time(), 21 * kFrame, 1e-4) << "audible where it has got to";
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{Sound("home", "music")}));
}

TEST_F(SoundControllerTest, RequestingTheMusicThatPlaysRestartsItLoopingAtTheSlotsVolume) {
  SoundController& sound = StartedController();
  AudioPlayer& music = *sound.BackgroundSound;
  SoundController::PlayBackgroundSound(&SoundController::BGGamePlayMusic);
  RunFrames(30);

  // The second request passes false for looping, yet the music loops. The time drops from 30
  // frames back to 0, and the trace gains a second record.
  SoundController::PlayBackgroundSound(&SoundController::BGGamePlayMusic, false);
  EXPECT_EQ(sound.CurrentBgClip, sound.BGGamePlayMusic.Clip);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.time(), 0);
  EXPECT_TRUE(music.loop) << "music always loops";
  EXPECT_EQ(music.volume, 0.4f);
  RunFrames(1);
  EXPECT_EQ(music.volume, 1) << "the slot's volume lasts only the starting frame";
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{Sound("game", "music"), Sound("game", "music")}));
}

TEST_F(SoundControllerTest, EffectPlayersAreCreatedForSimultaneousEffectsAndReusedAfterwards) {
  SoundController& sound = StartedController();
  // None of the three has finished when the next is asked for, so each needs a player of its own.
  for (int i = 0; i < 3; ++i) SoundController::PlaySoundEffect(sound.BeeSound);
  EXPECT_EQ(sound.object().GetComponents<AudioPlayer>().size(), 4u) << "three effects beside the music";
  EXPECT_EQ(sound.Spawns.size(), 3u);
  const auto firstThree = Players(sound.Spawns);

  // All three half-second clips have ended by now but still sit in Spawns.
  RunFrames(31);
  // The first request collects the three finished players into Pools and takes the front one; the
  // next two requests take the rest. Spawns therefore ends in its old order with Pools empty.
  for (int i = 0; i < 3; ++i) SoundController::PlaySoundEffect(&SoundController::DrawSound);
  EXPECT_EQ(sound.object().GetComponents<AudioPlayer>().size(), 4u);
  EXPECT_EQ(Players(sound.Spawns), firstThree);
  EXPECT_TRUE(sound.Pools.empty());
  for (auto& player : sound.Spawns) {
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip, sound.DrawSound.Clip);
  }
  EXPECT_EQ(sounds.size(), 6u);
  EXPECT_EQ(sounds.back(), Sound("draw", "effect"));
}

TEST_F(SoundControllerTest, SilentRequestsCreateNoPlayer) {
  SoundController& sound = StartedController();
  // This request is silent for lack of a clip; those that follow are silent because OnSound is
  // false. The one player counted below is the music's.
  SoundController::PlaySoundEffect(sound.GetIems);
  sound.OnSound = false;
  SoundController::PlaySoundEffect(sound.BeeSound);
  SoundController::PlaySoundEffect(sound.DrawSound.Clip, 1);
  sound.SoundButtonClick();
  EXPECT_EQ(sound.object().GetComponents<AudioPlayer>().size(), 1u);
  EXPECT_TRUE(sound.Spawns.empty());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(SoundControllerTest, FinishedPlayersAreCollectedInOrderOnlyWhenNoneIsIdle) {
  SoundController& sound = StartedController();
  const auto longClip = Clip("long", 5);
  SoundController::PlaySoundEffect(longClip, 1);
  SoundController::PlaySoundEffect(sound.BeeSound);
  SoundController::PlaySoundEffect(sound.DrawSound);
  // Taken while all three are in Spawns, since the steps below move them between the lists.
  const auto [a, b, c] = std::tuple(sound.Spawns[0].get(), sound.Spawns[1].get(), sound.Spawns[2].get());
  RunFrames(31);

  // With no idle player, the finished b and c are collected in that order. The front one, b, is
  // reused and joins Spawns behind the still playing a, leaving c in Pools.
  SoundController::PlaySoundEffect(sound.BeeSound);
  EXPECT_EQ(Players(sound.Spawns), (std::vector<const AudioPlayer*>{a, b}));
  EXPECT_EQ(Players(sound.Pools), (std::vector<const AudioPlayer*>{c}));

  // Players still in Spawns are stopped and appended behind the idle ones, so c stays in front of
  // a and b.
  SoundController::StopAll();
  EXPECT_TRUE(sound.Spawns.empty());
  EXPECT_EQ(Players(sound.Pools), (std::vector<const AudioPlayer*>{c, a, b}));
  EXPECT_FALSE(a->isPlaying() || b->isPlaying());
  EXPECT_EQ(sound.BackgroundSound->volume, 0);
}

TEST_F(SoundControllerTest, StoppingASlotsEffectReturnsOnlyThePlayersOfItsClip) {
  SoundController& sound = StartedController();
  SoundController::PlaySoundEffect(sound.BeeSound);
  SoundController::PlaySoundEffect(sound.DrawSound);
  SoundController::PlaySoundEffect(sound.BeeSound);
  const auto spawned = Players(sound.Spawns);

  SoundController::StopSoundEffect(sound.GetIems);
  EXPECT_EQ(sound.Spawns.size(), 3u) << "a slot without a clip stops nothing";

  // Players are matched by clip: the first and third hold the bee clip and go to Pools in order,
  // while the draw player between them plays on.
  SoundController::StopSoundEffect(&SoundController::BeeSound);
  EXPECT_EQ(Players(sound.Spawns), (std::vector<const AudioPlayer*>{spawned[1]}));
  EXPECT_EQ(Players(sound.Pools), (std::vector<const AudioPlayer*>{spawned[0], spawned[2]}));
  EXPECT_FALSE(spawned[0]->isPlaying() || spawned[2]->isPlaying());
  EXPECT_TRUE(spawned[1]->isPlaying());
}

TEST_F(SoundControllerTest, PausedMusicResumesWhereItWasAndUnpausedEffectsStartAgain) {
  SoundController& sound = StartedController();
  AudioPlayer& music = *sound.BackgroundSound;
  SoundController::PlayBackgroundSound(sound.BGHomeMusic);
  SoundController::PlaySoundEffect(Clip("long", 5), 1);
  SoundController::PlaySoundEffect(sound.BeeSound);
  // The half-second bee has ended, but the five-second clip has not. The bee's player is still in
  // Spawns because no later request has collected it.
  RunFrames(31);
  const AudioPlayer& effect = *sound.Spawns[0];
  const AudioPlayer& finished = *sound.Spawns[1];
  ASSERT_FALSE(finished.isPlaying());

  SoundController::PauseBackgroundSound();
  SoundController::PauseAllSoundEffect();
  // Frames pass during the pause, so a music time of 31 rather than 41 frames afterwards shows
  // that its clock stood still.
  RunFrames(10);
  EXPECT_FALSE(music.isPlaying() || effect.isPlaying());

  SoundController::UnPauseBackgroundSound();
  SoundController::UnPauseAllSoundEffect();
  EXPECT_NEAR(music.time(), 31 * kFrame, 1e-4);
  EXPECT_TRUE(music.isPlaying());
  // Unpausing the effects is their play operation: each starts from its beginning, the
  // finished one that was not yet collected too.
  EXPECT_EQ(effect.time(), 0);
  EXPECT_TRUE(effect.isPlaying() && finished.isPlaying());
  // Resuming the music adds no record, whereas the two restarted effects are traced again in
  // Spawns order.
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{Sound("home", "music"), Sound("long", "effect"),
                                                 Sound("bee", "effect"), Sound("long", "effect"),
                                                 Sound("bee", "effect")}));
}

TEST_F(SoundControllerTest, TheMusicChannelPlaysTheCurrentBackgroundClip) {
  SoundController& sound = StartedController();
  // PlayBg is called directly here, without the static operation, so CurrentBgClip must be set by
  // hand to decide what is heard.
  sound.CurrentBgClip = sound.BGHomeMusic.Clip;
  sound.PlayBg(sound.BGGamePlayMusic.Clip, 1, true);
  EXPECT_EQ(sound.BackgroundSound->clip, sound.BGHomeMusic.Clip) << "the clip handed in is not read";
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{Sound("home", "music")}));
}

TEST_F(SoundControllerTest, RunSoundPlaysTheButtonClickThroughADelayedCall) {
  StartedController().RunSound();
  EXPECT_TRUE(sounds.empty());
  // The delayed call comes due within this frame; until then the trace stays empty.
  RunFrames(1);
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{Sound("click", "effect")}));
  EXPECT_EQ(SoundController::Instance()->Spawns.front()->volume, 0.7f);
}

TEST_F(SoundControllerTest, StaticOperationsWithoutAControllerDoNothing) {
  // The instance is static and tests in one process share it, so this also relies on earlier
  // scenes having been cleared.
  ASSERT_EQ(SoundController::Instance(), nullptr);
  SoundInfor infor{Clip("home", 1), 1};
  SoundController::PlayBackgroundSound(infor);
  // A member pointer can be resolved only through an instance, so this form has to notice the
  // missing controller before it reads the slot.
  SoundController::PlayBackgroundSound(&SoundController::BGHomeMusic);
  SoundController::PlaySoundEffect(infor);
  SoundController::PlaySoundEffect(&SoundController::BeeSound);
  SoundController::PlaySoundEffect(infor.Clip, 1);
  SoundController::StopSoundEffect(infor);
  SoundController::StopSoundEffect(&SoundController::BeeSound);
  SoundController::PauseBackgroundSound();
  SoundController::UnPauseBackgroundSound();
  SoundController::PauseAllSoundEffect();
  SoundController::UnPauseAllSoundEffect();
  SoundController::StopAll();
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace inkwall
