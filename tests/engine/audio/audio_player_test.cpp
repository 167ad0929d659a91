// Audio players: their clock in real frame time, pause and restart, the voices they give
// the backend, and the trace record of every start.
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

// Expected positions are written as multiples of this step, so they read as counts of frames.
constexpr float kFrame = 1 / 60.0f;

std::shared_ptr<const AudioClip> Clip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// A scene with one player on a null backend of its own.
class AudioPlayerTest : public testing::Test {
 protected:
  // The player comes from the scene, so scene must be declared before it. The backend is declared
  // before both and outlives them.
  AudioPlayerTest() : player(scene.CreateObject("speaker").AddComponent<AudioPlayer>()) {
    AudioBackend::Use(&backend);
  }
  // The scene goes first, while its players can still release their voices in this backend; then
  // the global use of the backend ends before the member is destroyed.
  ~AudioPlayerTest() override {
    scene.Clear();
    AudioBackend::Use(nullptr);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(scene, kFrame);
  }

  NullAudioBackend backend;
  Scene scene;
  AudioPlayer& player;
};

struct ClockCase {
  const char* name;
  float length;
  bool loop;
  float timeScale;
  int frames;
  bool playing;
  float position;
  // Lets a failing case print its name instead of the raw bytes of the struct.
  friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }
};

class AudioPlayerClock : public AudioPlayerTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(AudioPlayerClock, AdvancesInRealFrameTime) {
  const ClockCase& c = GetParam();
  scene.time.timeScale = c.timeScale;
  player.clip = Clip("tone", c.length);
  player.loop = c.loop;
  player.Play();
  RunFrames(c.frames);
  EXPECT_EQ(player.isPlaying(), c.playing);
  // The position is a sum of many float steps, so it is compared with a tolerance.
  EXPECT_NEAR(player.time(), c.position, 1e-4);
}

// A clip of 0.5 s lasts 30 frames. The one-shots stop at 29 and 31 to stay clear of the exact end,
// where rounding would decide. The loop's 40 frames are one pass of 30 and 10 more. A time scale
// of 0 leaves the position advancing, and a loop of length 0 must stay at 0, where a plain
// remainder by the length would give NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioPlayerClock,
    testing::Values(ClockCase{"OneShotBeforeItsEnd", 0.5f, false, 1, 29, true, 29 * kFrame},
                    ClockCase{"OneShotPastItsEndStopsAndRewinds", 0.5f, false, 1, 31, false, 0},
                    ClockCase{"LoopWraps", 0.5f, true, 1, 40, true, 10 * kFrame},
                    ClockCase{"PausedGameTimeStillPlays", 0.5f, false, 0, 20, true, 20 * kFrame},
                    ClockCase{"ZeroLengthOneShotEndsInItsFirstFrame", 0, false, 1, 1, false, 0},
                    ClockCase{"ZeroLengthLoopStaysAtItsStart", 0, true, 1, 5, true, 0}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// Starts the player from inside a frame's update phase, before the player's own update.
class Starter : public Component {
 public:
  AudioPlayer* player = nullptr;
  void Update() override {
    if (player) player->Play();
    // Cleared so that Play is called once; a second call in the next frame would restart the clip
    // at 0.
    player = nullptr;
  }
};

TEST_F(AudioPlayerTest, AClipStartedDuringAFrameCountsFromTheNext) {
  Starter& starter = scene.CreateObject("starter").AddComponent<Starter>();
  // The player updates after the starter: components update in creation order.
  AudioPlayer& late = starter.object().AddComponent<AudioPlayer>();
  late.clip = Clip("tone", 1);
  starter.player = &late;
  // In this frame the starter calls Play and then the late player has its own update, which must
  // not count a frame that began before the sound did. The position is 0 now and 1/60 s after the
  // next frame.
  RunFrames(1);
  EXPECT_TRUE(late.isPlaying());
  EXPECT_EQ(late.time(), 0);
  RunFrames(1);
  EXPECT_NEAR(late.time(), kFrame, 1e-6);
}

TEST_F(AudioPlayerTest, PauseHoldsThePositionAndPlayRestartsFromTheBeginning) {
  player.clip = Clip("tone", 2);
  player.Play();
  RunFrames(10);
  player.Pause();
  RunFrames(10);
  EXPECT_FALSE(player.isPlaying());
  // Still 10 frames, though 20 have run: those spent paused do not count.
  EXPECT_NEAR(player.time(), 10 * kFrame, 1e-5);

  player.UnPause();
  RunFrames(5);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_NEAR(player.time(), 15 * kFrame, 1e-5);

  player.Pause();
  // Play on a paused player starts over at 0, unlike UnPause, which went on from frame 10 to frame
  // 15 above.
  player.Play();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.time(), 0);

  RunFrames(5);
  player.Stop();
  player.UnPause();
  EXPECT_FALSE(player.isPlaying()) << "only a paused player resumes";
  EXPECT_EQ(player.time(), 0);
}

TEST_F(AudioPlayerTest, ChangingTheClipWhilePlayingKeepsTheOneThatPlays) {
  player.clip = Clip("long", 2);
  player.Play();
  // The field held the clip's last outside reference, so the player must keep its own for as long
  // as the sound lasts.
  player.clip = nullptr;
  RunFrames(40);
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(AudioPlayerTest, GivesTheBackendOneVoicePerStartAndReleasesIt) {
  player.clip = Clip("tone", 0.5f);
  player.volume = 0.25f;
  player.Play();
  ASSERT_EQ(backend.voices().size(), 1u);
  const VoiceId first = backend.voices().begin()->first;
  const NullAudioBackend::Voice voice = backend.voices().at(first);
  EXPECT_EQ(voice.clip, "tone");
  EXPECT_EQ(voice.volume, 0.25f);
  EXPECT_FALSE(voice.loop);

  player.volume = 1.5f;
  player.loop = true;
  // Changes to the volume and loop fields reach the voice with the player's next frame, while
  // Pause and UnPause below reach it at once, with no frame between.
  RunFrames(1);
  EXPECT_EQ(backend.voices().at(first).volume, 1) << "volumes reach the mixer within 0..1";
  EXPECT_TRUE(backend.voices().at(first).loop);

  player.Pause();
  EXPECT_TRUE(backend.voices().at(first).paused);
  player.UnPause();
  EXPECT_FALSE(backend.voices().at(first).paused);

  player.Play();
  ASSERT_EQ(backend.voices().size(), 1u) << "a restart replaces the voice";
  EXPECT_NE(backend.voices().begin()->first, first);

  player.loop = false;
  // The restart put the clock back to 0, so 31 frames pass the end at 30 once the loop is off.
  RunFrames(31);
  EXPECT_TRUE(backend.voices().empty()) << "an ended one-shot frees its voice";
}

TEST_F(AudioPlayerTest, ADisabledOrDestroyedPlayerFallsSilent) {
  player.clip = Clip("tone", 5);
  player.Play();
  // The voice is gone at once: no frame runs before the checks.
  player.object().SetActive(false);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(backend.voices().empty());

  test_support::LogCapture log;
  player.Play();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(log.Contains("AudioPlayer on 'speaker': cannot play while disabled or inactive"));

  player.object().SetActive(true);
  player.Play();
  scene.Destroy(player.object());
  // Destroying the object is given a frame to take effect before the voices are counted.
  RunFrames(1);
  EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioPlayerTest, EveryStartIsTracedWithItsClipAndChannel) {
  std::vector<nlohmann::json> sounds;
  // The sink is global and refers to the local vector, so it must be removed before the test
  // returns.
  Trace::SetSink([&](std::string_view type, const nlohmann::json& fields) {
    if (type == "sound") sounds.push_back(fields);
  });
  player.clip = Clip("theme", 3);
  player.channel = "music";
  player.Play();
  player.Pause();
  player.UnPause();
  player.Play();
  player.clip = nullptr;
  player.Play();
  Trace::SetSink({});

  const nlohmann::json theme = {{"name", "theme"}, {"channel", "music"}};
  // Two records for two starts with a clip: pausing, resuming and the Play without a clip leave
  // none.
  EXPECT_EQ(sounds, (std::vector<nlohmann::json>{theme, theme}));
  EXPECT_FALSE(player.isPlaying()) << "without a clip nothing plays";
}

}  // namespace
}  // namespace engine
