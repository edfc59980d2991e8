// The 2D layer goes to the renderer as few draws: consecutive shapes of the atlas share one
// run whatever their kind, tints and vignettes and 3D objects inside the UI end it, shapes
// that show nothing add nothing, and the baked discs, rings and outlines are what they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/UiBatch.h"

namespace {

using engine::Color;
using engine::render::AtlasArea;
using engine::render::kUiAtlasHeight;
using engine::render::kUiAtlasWidth;
using engine::render::Shape2D;
using engine::render::UiBatch;
using engine::render::UiDraw;
using engine::render::UiPass;

UiDraw shape(Shape2D kind, float x, float side, Color color = {1, 1, 1, 0.6f}) {
  UiDraw d;
  d.shape = kind;
  d.min = {x, 10};
  d.size = {side, side};
  d.color = color;
  return d;
}

struct DrawRun {
  UiPass pass;
  std::size_t count, ui;
  bool operator==(const DrawRun&) const = default;
};

std::vector<DrawRun> runsOf(const UiBatch& b) {
  std::vector<DrawRun> out;
  for (const auto& r : b.runs()) out.push_back({r.pass, r.count, r.ui});
  return out;
}

TEST(UiBatch, AHudOfShapesAndGlyphsIsOneDrawInItsOrder) {
  // A touch button: disc, ring, a glyph quad of its label; a panel; a marker.
  UiBatch b;
  b.shape(shape(Shape2D::Disc, 0, 130, {1, 0, 0, 0.6f}), 0);
  b.shape(shape(Shape2D::Ring, 0, 130, {0, 1, 0, 0.6f}), 1);
  b.quad(UiPass::Atlas, 2, {5, 5}, {20, 30}, {0, 0}, {0.01f, 0.02f}, {0, 0, 1, 1});
  b.shape(shape(Shape2D::Rect, 200, 40, {1, 1, 0, 0.5f}), 3);
  b.shape(shape(Shape2D::Ring, 300, 12, {0, 1, 1, 1}), 4);
  EXPECT_EQ(runsOf(b), (std::vector<DrawRun>{{UiPass::Atlas, 30, 0}}));
  // Back to front: each quad's colour in the order the shapes came.
  const auto& v = b.vertices();
  ASSERT_EQ(v.size(), 30u);
  const int red[] = {255, 0, 0, 255, 0};
  for (int q = 0; q < 5; ++q)
    for (int corner = 0; corner < 6; ++corner) EXPECT_EQ(v[q * 6 + corner].color[0], red[q]);
}

TEST(UiBatch, TintsVignettesAndObjectsInsideTheUiEndARun) {
  UiBatch b;
  b.shape(shape(Shape2D::Rect, 0, 10), 0);
  b.shape(shape(Shape2D::Tint, 0, 100, {1, 0.5f, 0.5f, 0.3f}), 1);
  b.shape(shape(Shape2D::Vignette, 0, 100, {0.6f, 0, 0, 0.8f}), 2);
  b.shape(shape(Shape2D::Disc, 0, 10), 3);
  b.split();  // a shop's weapon stands over the shapes so far
  b.shape(shape(Shape2D::Disc, 20, 10), 4);
  b.shape(shape(Shape2D::Rect, 40, 10), 5);
  EXPECT_EQ(runsOf(b), (std::vector<DrawRun>{{UiPass::Atlas, 6, 0},
                                             {UiPass::Tint, 6, 1},
                                             {UiPass::Vignette, 6, 2},
                                             {UiPass::Atlas, 6, 3},
                                             {UiPass::Atlas, 12, 4}}));
}

TEST(UiBatch, ShapesThatShowNothingAddNothing) {
  UiBatch b;
  for (Shape2D kind : {Shape2D::Rect, Shape2D::Disc, Shape2D::Ring, Shape2D::Vignette})
    b.shape(shape(kind, 0, 500, {1, 1, 1, 0}), 0);
  b.shape(shape(Shape2D::Text, 0, 50), 0);  // texts are laid out by the renderer
  EXPECT_TRUE(b.vertices().empty());
  EXPECT_TRUE(b.runs().empty());
}

// The first channel of the baked atlas at atlas coordinates `uv`.
float coverage(const std::vector<std::uint8_t>& atlas, glm::vec2 uv) {
  const auto x = std::size_t(uv.x * kUiAtlasWidth), y = std::size_t(uv.y * kUiAtlasHeight);
  return float(atlas[(y * kUiAtlasWidth + x) * 2]) / 255;
}

TEST(UiBatch, DiscsAndRingsAreBakedAtASizeNeverHalvedWhenDrawn) {
  std::vector<std::uint8_t> atlas(std::size_t(kUiAtlasWidth) * kUiAtlasHeight * 2);
  engine::render::bakeUiShapes(atlas);
  EXPECT_EQ(coverage(atlas, engine::render::solidTexel()), 1.0f);
  struct Case {
    float drawn, baked;  // pixels across
  };
  for (const Case c : {Case{5, 16}, {16, 16}, {17, 32}, {90, 128}, {253, 256}, {900, 256}}) {
    for (Shape2D kind : {Shape2D::Disc, Shape2D::Ring}) {
      const AtlasArea a = engine::render::shapeArea(kind, c.drawn);
      SCOPED_TRACE(testing::Message() << c.drawn << " px, kind " << int(kind));
      EXPECT_NEAR((a.max.x - a.min.x) * kUiAtlasWidth, c.baked, 1e-3);
      EXPECT_NEAR((a.max.y - a.min.y) * kUiAtlasHeight, c.baked, 1e-3);
      auto at = [&](float sx, float sy) {
        return coverage(atlas, a.min + (a.max - a.min) * glm::vec2{sx, sy});
      };
      const bool ring = kind == Shape2D::Ring;
      EXPECT_EQ(at(0.5f, 0.5f), ring ? 0.0f : 1.0f) << "the centre";
      // A texel and a half inside the edge: full, but for the thinnest ring (2 px wide).
      EXPECT_GT(at(0.5f, 1.5f / c.baked), ring && c.baked == 16 ? 0.5f : 0.99f) << "the band";
      EXPECT_EQ(at(0.5f, 0.7f), ring ? 0.0f : 1.0f) << "inside a ring's band";
      EXPECT_EQ(at(0.02f, 0.02f), 0.0f) << "the corner, outside the circle";
    }
  }
}

TEST(UiBatch, AGlyphsOutlineIsItWidenedByTheReachEveryWay) {
  std::vector<std::uint8_t> atlas(std::size_t(kUiAtlasWidth) * kUiAtlasHeight * 2);
  auto texel = [&](int x, int y) -> std::uint8_t* {
    return &atlas[(std::size_t(y) * kUiAtlasWidth + std::size_t(x)) * 2];
  };
  // A stroke of two texels, half and fully inked, in the middle of the glyph rows.
  texel(500, 300)[0] = 128;
  texel(501, 300)[0] = 255;
  engine::render::bakeUiOutlines(atlas);
  constexpr int r = engine::render::kUiOutlineTexels;
  EXPECT_EQ(texel(500 - r, 300 - r)[1], 128) << "the corner the half-inked texel reaches";
  EXPECT_EQ(texel(501 + r, 300 + r)[1], 255);
  EXPECT_EQ(texel(500, 300)[1], 255) << "under the ink";
  for (const auto& [x, y] :
       {std::pair{500 - r - 1, 300}, {502 + r, 300}, {500, 300 - r - 1}, {501, 301 + r}})
    EXPECT_EQ(texel(x, y)[1], 0) << x << "," << y << " is past the reach";
  EXPECT_EQ(texel(500, 300)[0], 128) << "the ink itself is kept";
}

}  // namespace
