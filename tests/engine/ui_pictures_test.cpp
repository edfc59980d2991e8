// The UI's pictures: the painter's shapes cover what they should with smooth edges, and every
// picture of the atlas is a picture (its texels differ), inside its own place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Contrast.h"
#include "engine/render/PicturePainter.h"
#include "engine/render/UiPictures.h"

namespace {

using engine::Color;
using engine::render::Ink;
using engine::render::PicturePainter;

TEST(PicturePainter, ShapesCoverTheirInsideWithSmoothEdges) {
  PicturePainter p(64, 64);
  p.circle({16, 16}, 9.5f, Color{1, 0, 0, 1});
  p.roundRect({36, 4}, {60, 28}, 6, Ink{Color{1, 1, 1, 1}, Color{0, 0, 0, 1}});
  p.polygon({{4, 36}, {28, 36}, {16, 60}}, Color{0, 0, 1, 0.5f});
  struct Case {
    const char* what;
    int x, y;
    float alpha;  // expected coverage, within 0.05
  } cases[] = {
      {"circle's middle", 16, 16, 1},
      {"outside the circle", 16, 28, 0},
      {"circle's edge (the pixel's centre on it)", 25, 16, 0.5f},
      {"rounded corner cut off", 36, 4, 0},
      {"rectangle's side", 37, 16, 1},
      {"half-clear triangle", 16, 44, 0.5f},
      {"beside the triangle's apex", 8, 56, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(p.at(c.x, c.y).a, c.alpha, 0.05f) << c.what;
  EXPECT_GT(p.at(48, 26).r, p.at(48, 6).r) << "a gradient is lighter at its top";
  // Clear texels keep a mid grey, so filtering at an edge fades to the element's colour.
  const std::vector<std::uint8_t> bytes = p.bytes();
  EXPECT_EQ(bytes[0], 128);
  EXPECT_EQ(bytes[3], 0);
}

// Each picture's texels, laid over grey, vary: a picture is never blank or one flat colour.
// Its place is inside the atlas and the texels around it are clear (no picture bleeds into
// a neighbour when filtered).
TEST(UiPictures, EveryPictureHasVaryingTexelsInsideItsPlace) {
  const std::vector<std::uint8_t> atlas = engine::render::paintPictureAtlas();
  const glm::ivec2 side = engine::render::kPictureAtlasSize;
  ASSERT_EQ(atlas.size(), std::size_t(side.x) * std::size_t(side.y) * 4);
  auto texel = [&](int x, int y) { return &atlas[(std::size_t(y) * side.x + x) * 4]; };
  for (const std::string& name : engine::render::pictureNames()) {
    const engine::render::Picture* pic = engine::render::pictureFor(name);
    ASSERT_NE(pic, nullptr) << name;
    ASSERT_GE(pic->origin.x, 1) << name;
    ASSERT_GE(pic->origin.y, 1) << name;
    ASSERT_LE(pic->origin.x + pic->size.x, side.x - 1) << name;
    ASSERT_LE(pic->origin.y + pic->size.y, side.y - 1) << name;
    double sum = 0, squares = 0, covered = 0;
    const int n = pic->size.x * pic->size.y;
    for (int y = pic->origin.y; y < pic->origin.y + pic->size.y; ++y)
      for (int x = pic->origin.x; x < pic->origin.x + pic->size.x; ++x) {
        const std::uint8_t* t = texel(x, y);
        const double a = t[3] / 255.0;
        const double seen = (0.3 * t[0] + 0.59 * t[1] + 0.11 * t[2]) / 255.0 * a + 0.25 * (1 - a);
        sum += seen;
        squares += seen * seen;
        covered += a;
      }
    const double mean = sum / n;
    EXPECT_GT(squares / n - mean * mean, 0.002) << name << ": one flat colour";
    EXPECT_GT(covered / n, 0.05) << name << ": almost nothing painted";
    for (int x = pic->origin.x - 1; x <= pic->origin.x + pic->size.x; ++x)
      for (int y : {pic->origin.y - 1, pic->origin.y + pic->size.y})
        ASSERT_EQ(texel(x, y)[3], 0) << name << ": a texel painted around it at " << x << "," << y;
  }
}

// A text on a picture that covers its element reads against the picture's colour; an icon
// that does not cover (a gun's outline) leaves what lies behind it to be judged.
TEST(UiPictures, TextsReadAgainstPicturesThatCoverTheirElement) {
  engine::render::Frame frame;
  frame.hasCamera = true;
  const Color dark{0.1f, 0.1f, 0.1f, 1};
  for (const char* sprite : {"panel", "gun_assault_0"}) {
    engine::render::UiDraw d;
    d.shape = engine::render::Shape2D::Sprite;
    d.sprite = sprite;
    d.min = {0, 0};
    d.size = {100, 100};
    d.color = dark;
    frame.ui = {d};
    const engine::render::Backdrop b = engine::render::backdropAt(frame, 1, {50, 50});
    EXPECT_EQ(b.seeThrough(), std::string(sprite) != "panel") << sprite;
  }
}

}  // namespace
