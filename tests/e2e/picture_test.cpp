#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "run_program.h"

namespace e2e {
namespace {

struct Rgb {
  int r, g, b;
};

// A screenshot read back, pixel by pixel.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) throw std::runtime_error("cannot read " + png.string() + ": " + IMG_GetError());
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 8 & 0xff),
            static_cast<int>(pixel & 0xff)};
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

bool Ink(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 110; }
bool GaugeBlue(Rgb c) { return c.b > c.r + 60; }
bool DogFur(Rgb c) { return c.r > 170 && c.b < 170 && c.r > c.b + 40; }

// The first level before and while a straight stroke is drawn at world y = 2, from x = -1.5
// to 1.5: 80 pixels a world unit on the 720 × 1280 screen, centred on the origin.
TEST(Picture, ShowsTheStrokeWhereItIsDrawnTheGaugeDrainedAndTheDog) {
  TempFolder data;
  std::ostringstream stroke;
  for (int i = 0; i < 40; ++i) stroke << -1.5 + 3.0 * i / 39 << ",2 ";
  const auto before = data.path() / "before.png", during = data.path() / "during.png";
  auto run = RunProgram({"--headless", "--level", "0", "--stroke", stroke.str(), "--screenshot",
                         before.string(), "--at", "0.1", "--screenshot", during.string(), "--at", "0.75",
                         "--seconds", "1", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture first(before), second(during);
  ASSERT_EQ(second.width(), 720);

  // The stroke's band lies along screen row 480 (world y 2), behind the finger.
  const int strokeRow = 640 - 2 * 80;
  for (int x = 260; x <= 400; x += 20) {
    EXPECT_TRUE(Ink(second.At(x, strokeRow))) << "no ink at x " << x;
    EXPECT_FALSE(Ink(first.At(x, strokeRow))) << "ink before the stroke at x " << x;
  }
  for (int y : {strokeRow - 30, strokeRow + 30})
    EXPECT_FALSE(Ink(second.At(330, y))) << "ink off the band at y " << y;

  // The gauge bar (x 160..560 at row 120) is full before and drained from its right end.
  EXPECT_TRUE(GaugeBlue(first.At(540, 120)));
  EXPECT_TRUE(GaugeBlue(second.At(200, 120)));
  EXPECT_FALSE(GaugeBlue(second.At(540, 120))) << "the drawn ink left the bar's end";

  // The dog stands on the ground at world (0, -3.16).
  for (const Picture* p : {&first, &second}) EXPECT_TRUE(DogFur(p->At(360, 860))) << "the dog's forehead";
}

// The smallest box holding every pixel above row `bottom` in which two pictures of one size
// differ.
struct Box {
  int left, top, right, bottom;
  bool empty() const { return right < left; }
};
Box Difference(const Picture& a, const Picture& b, int bottom) {
  Box box{a.width(), bottom, -1, -1};
  for (int y = 0; y < bottom; ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = a.At(x, y), q = b.At(x, y);
      if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  return box;
}

// A tap at world (2, 1) on the second level, where no hint is shown: no ink and no pointer,
// before or after. The pictures are one period of the dog's idle pulse (2.4 s) apart.
TEST(Picture, ATapLeavesThePictureAsItWas) {
  TempFolder data;
  const auto script = data.path() / "tap.txt";
  std::ofstream(script) << "0.50 down 2 1\n0.55 up\n";
  const auto before = data.path() / "before.png", after = data.path() / "after.png";
  auto run = RunProgram({"--headless", "--level", "1", "--input", script.string(), "--screenshot",
                         before.string(), "--at", "0.45", "--screenshot", after.string(), "--at", "2.85",
                         "--seconds", "2.9", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The banner strip at the bottom of the screen shows adverts, which come on their own.
  constexpr int kAboveTheBanner = 1180;
  const Box changed = Difference(Picture(before), Picture(after), kAboveTheBanner);
  EXPECT_TRUE(changed.empty()) << "changed from (" << changed.left << ", " << changed.top << ") to ("
                               << changed.right << ", " << changed.bottom << ")";
}

}  // namespace
}  // namespace e2e
