/*
 * Checks two rules of Image: a fill amount is clamped as it is set, and the native size is looked
 * up by sprite name in SpriteSizes and written to the RectTransform on the same object. That table
 * is shared rather than owned by a scene, so the second test clears it before and after use.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_sizes.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const struct {
    float set, kept;
  } cases[] = {
      {0.25f, 0.25f}, {0, 0},         {1, 1},          {-0.5f, 0},
      {3, 1},         {kInfinity, 1}, {-kInfinity, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  Scene scene;
  auto& image = scene.CreateObject("bar").AddComponent<Image>();
  EXPECT_EQ(image.fillAmount(), 1) << "a new image is whole";
  for (const auto& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.kept) << "set " << c.set;
  }
}

TEST(Image, NativeSizeComesFromTheSpriteSizes) {
  SpriteSizes::Clear();
  SpriteSizes::Register("star", {64, 48});
  Scene scene;
  Object& icon = scene.CreateObject("icon");
  auto& rect = icon.AddComponent<RectTransform>();
  auto& image = icon.AddComponent<Image>();

  image.SetNativeSize();
  EXPECT_EQ(rect.sizeDelta, Vec2(100, 100)) << "no sprite, nothing to size by";
  rect.sizeDelta = {1, 1};
  image.sprite = "star";
  image.SetNativeSize();
  EXPECT_EQ(rect.sizeDelta, Vec2(64, 48));
  // The size is 64 by 48 at this point, so reading 100 by 100 afterwards proves that an
  // unregistered name writes the fallback instead of leaving the old size alone.
  image.sprite = "unlisted";
  image.SetNativeSize();
  EXPECT_EQ(rect.sizeDelta, Vec2(100, 100));

  test_support::LogCapture log;
  auto& loose = scene.CreateObject("loose").AddComponent<Image>();
  loose.sprite = "star";
  loose.SetNativeSize();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Image.SetNativeSize on 'loose': no RectTransform to size"}));
  SpriteSizes::Clear();
}

}  // namespace
}  // namespace engine
