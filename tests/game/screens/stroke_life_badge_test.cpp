// The game screen warns of a level whose line vanishes: its badge shows the seconds a stroke
// will last from the level's start, then the seconds the drawn stroke has left, and 0 once
// it has gone; a level of lasting strokes shows no badge.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

class StrokeLifeWarning : public ScreensFixture {
 protected:
  std::string Seconds() const {
    return Find("Canvas/StrokeLife/Plate/Seconds").GetComponent<engine::Text>()->text;
  }
};

TEST_F(StrokeLifeWarning, CountsTheVanishingStrokesSecondsAndHidesElsewhere) {
  session->PlayLevel(0);
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/StrokeLife/Plate")) << "the first level's line lasts";

  // Level 34: strokes vanish 4 s after the release.
  session->PlayLevel(33);
  Frames(2);
  ASSERT_TRUE(Shown("Canvas/StrokeLife/Plate"));
  EXPECT_EQ(Seconds(), "4s");
  const double released = session->DrawStroke(session->HintPoints());
  while (session->run().scene().time.unscaledTime < released + 1.5) Frames(1);
  EXPECT_EQ(Seconds(), "3s");
  Frames(60 * 3);
  EXPECT_EQ(Seconds(), "0s") << "the stroke has gone";
  EXPECT_EQ(game().drawObject(), nullptr);

  session->PlayLevel(0);
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/StrokeLife/Plate"));
}

}  // namespace
}  // namespace inkwall
