// The clip library: clips by name, replaced by a later clip of the same name.
#include "engine/audio/audio_clips.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AudioClips, FindsAClipByNameAndALaterOneReplacesIt) {
  auto first = AudioClips::Add({"clips-test-pop", 0.2f});
  EXPECT_EQ(AudioClips::Find("clips-test-pop"), first);
  EXPECT_EQ(AudioClips::Find("clips-test-unknown"), nullptr);

  auto second = AudioClips::Add({"clips-test-pop", 0.4f});
  EXPECT_EQ(AudioClips::Find("clips-test-pop"), second);
  EXPECT_EQ(first->length, 0.2f) << "a holder of the replaced clip keeps it";
}

}  // namespace
}  // namespace engine
