// The SDL2_mixer backend on SDL's dummy audio driver (which mixes in real time, into
// nothing): voices that start, pause, end and stop, channels that grow, a device that
// cannot be opened.
#include "engine/audio/sdl/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

namespace engine {
namespace {

// A clip of `seconds` of a square wave, 441 Hz.
AudioClip Tone(float seconds, int channels = 1) {
  // Samples are interleaved, one for each channel in every frame. Dividing the index by the
  // channel count gives the frame, so both sides of a stereo clip carry the same wave. The sign
  // flips every 50 frames, a period of 100.
  const size_t frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
  std::vector<int16_t> samples(frames * channels);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / channels / 50) % 2 ? 8000 : -8000;
  return AudioClip::FromSamples("tone", channels, std::move(samples));
}

// Waits, up to five seconds (the dummy driver can lag on a busy machine), until the voice
// has stopped sounding.
bool EndsSoon(const SdlMixerBackend& backend, VoiceId voice) {
  for (int i = 0; i < 500 && backend.isPlaying(voice); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Asks again instead of looking at the count, so a voice that ends during the last wait still
  // passes.
  return !backend.isPlaying(voice);
}

class SdlMixerBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver's name when audio is opened, so it is set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto opened = SdlMixerBackend::Open();
    ASSERT_TRUE(opened) << opened.reason();
    backend = std::move(*opened);
  }

  // Destroyed with the fixture, which closes the backend; the next test could not open its own
  // otherwise.
  std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, AVoicePlaysPausesResumesAndStops) {
  // Looped, so it cannot end by itself between the checks.
  const VoiceId voice = backend->Start(Tone(0.5f), 0.5f, true);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(backend->isPlaying(voice));
  backend->SetVolume(voice, 0.25f);
  backend->Pause(voice);
  EXPECT_TRUE(backend->isPlaying(voice)) << "a paused voice is held";
  backend->Resume(voice);
  backend->Stop(voice);
  EXPECT_FALSE(backend->isPlaying(voice));

  // Calls on a stopped voice or an unknown id must do nothing; getting past them is the check.
  backend->Stop(voice);
  backend->Pause(12345);
  backend->SetLoop(12345, false);
  EXPECT_EQ(backend->Start(AudioClip{"silent", 1}, 1, false), 0u) << "a clip without samples starts no voice";
}

TEST_F(SdlMixerBackendTest, MoreVoicesThanChannelsGrowTheChannels) {
  const int channels = backend->channelCount();
  ASSERT_GT(channels, 0);
  const AudioClip stereo = Tone(1, 2);
  std::set<VoiceId> voices;
  // Looping voices keep their channels, so the last three find none free. The set would shrink if
  // an id were repeated.
  for (int i = 0; i < channels + 3; ++i) voices.insert(backend->Start(stereo, 1, true));
  EXPECT_EQ(voices.size(), size_t(channels + 3));
  EXPECT_FALSE(voices.count(0));
  EXPECT_GE(backend->channelCount(), channels + 3);
  for (VoiceId voice : voices) EXPECT_TRUE(backend->isPlaying(voice));
}

TEST_F(SdlMixerBackendTest, AOneShotEndsOnItsOwnAndLeavesItsChannelFree) {
  const VoiceId shot = backend->Start(Tone(0.03f), 1, false);
  EXPECT_TRUE(EndsSoon(*backend, shot));
  const int channels = backend->channelCount();
  // Fills exactly the channels there are. If the ended shot still held one, the last start would
  // have to add another.
  for (int i = 0; i < channels; ++i) backend->Start(Tone(1), 1, true);
  EXPECT_EQ(backend->channelCount(), channels) << "the one-shot's channel was used again";
}

TEST_F(SdlMixerBackendTest, ALoopTurnedOffEndsWithItsPass) {
  const VoiceId voice = backend->Start(Tone(0.05f), 1, true);
  // Three times the clip's 0.05 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(backend->isPlaying(voice)) << "a loop goes on past its length";
  backend->SetLoop(voice, false);
  EXPECT_TRUE(EndsSoon(*backend, voice));
}

TEST_F(SdlMixerBackendTest, OneBackendAtATimeAndClosingPutsTheNullBackendBack) {
  EXPECT_EQ(SdlMixerBackend::Open().reason(), "an SDL_mixer backend is already open");

  AudioBackend::Use(backend.get());
  // Destroyed while in use, so it must withdraw itself or Current would refer to a dead object.
  // The mixer gives 0 for a clip without samples, so the 1 below shows that another backend
  // answered.
  backend.reset();
  EXPECT_EQ(AudioBackend::Current().Start(AudioClip{"silent", 1}, 1, false), 1u)
      << "the null backend counts its voices from 1";
  AudioBackend::Current().Stop(1);
}

// Not on the fixture, whose open backend would make Open fail for a different reason.
TEST(SdlMixerBackend, WithoutADeviceOpenGivesSdlsReason) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const auto failed = SdlMixerBackend::Open();
  EXPECT_FALSE(failed);
  EXPECT_FALSE(failed.reason().empty());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto opened = SdlMixerBackend::Open();
  EXPECT_TRUE(opened) << "a failed open leaves SDL ready for the next: " << opened.reason();
}

}  // namespace
}  // namespace engine
