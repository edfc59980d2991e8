#pragma once
// The 2D layer as few draws: every shape is a textured quad of one atlas (a solid texel for
// rectangles, baked discs and rings, the glyphs and their outlines) with its colour in its
// vertices, so consecutive shapes share one program and one draw. Only full-screen tints
// and vignettes need programs (and blending) of their own, and a 3D object standing inside
// the UI ends a run. Plain data: tested without a display.
//
// The atlas is kUiAtlasWidth x kUiAtlasHeight texels of two channels: glyph coverage and
// the shapes in the first, the glyphs widened by their outline in the second. The font's
// glyphs take its top kUiGlyphRows rows; the shapes lie in the band under them.
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Frame.h"

namespace engine::render {

constexpr int kUiAtlasWidth = 1024;
constexpr int kUiGlyphRows = 1024;
constexpr int kUiShapeBand = 264;  // rows under the glyphs
constexpr int kUiAtlasHeight = kUiGlyphRows + kUiShapeBand;

struct UiVertex {
  float x = 0, y = 0;  // target pixels
  float u = 0, v = 0;  // atlas
  std::uint8_t color[4] = {};
  // Weights of the atlas's two channels (255 = 1): the shape or glyph, or its outline.
  std::uint8_t pick[2] = {};
  std::uint8_t unused[2] = {};
};

enum class UiPass {
  Atlas,     // coverage from the atlas times the vertex colour, blended over
  Tint,      // the whole target multiplied by the colour
  Vignette,  // the colour towards the edges
  Picture,   // a picture of the UI's pictures (UiPictures.h) laid over the colour
};

// Consecutive vertices drawn with one pass; `ui` is the first 2D shape (index in
// Frame::ui) among them.
struct UiRun {
  UiPass pass = UiPass::Atlas;
  std::size_t first = 0, count = 0;
  std::size_t ui = 0;
};

// Where a baked shape lies in the atlas, in atlas coordinates (0..1).
struct AtlasArea {
  glm::vec2 min{0, 0}, max{0, 0};
};

// The baked disc or ring (Shape2D::Disc or Ring) to draw at `pixels` across: the smallest
// baked size at least that large, so that it is never shrunk by half or more (bilinear
// filtering then keeps its edge smooth), or the largest one.
AtlasArea shapeArea(Shape2D shape, float pixels);
// A texel whose first channel is full: rectangles sample it.
glm::vec2 solidTexel();
// Paints the shapes' band of an atlas of two channels (`texels` holds kUiAtlasWidth x
// kUiAtlasHeight pairs, rows top first).
void bakeUiShapes(std::vector<std::uint8_t>& texels);

// How far a text's outline reaches past its glyphs, in texels of the baked font (48 px
// high: at 18 px a pixel and a half), and the empty texels kept between glyphs so that one
// glyph's outline never reads its neighbour's.
constexpr int kUiOutlineTexels = 4;
constexpr int kUiGlyphPadding = 2 * kUiOutlineTexels + 4;
// Fills the second channel of the glyph rows with the first widened by kUiOutlineTexels in
// every direction (the outline drawn under a text's ink).
void bakeUiOutlines(std::vector<std::uint8_t>& texels);

class UiBatch {
 public:
  // The two triangles of a quad from `a` to `b` with atlas coordinates `ua` to `ub`,
  // belonging to 2D shape `ui`; `outline` reads the outline channel instead of the first.
  void quad(UiPass pass, std::size_t ui, glm::vec2 a, glm::vec2 b, glm::vec2 ua, glm::vec2 ub,
            const Color& color, bool outline = false);
  // The next quad starts a new run (a 3D object is drawn between them).
  void split() { split_ = true; }
  // A rectangle, disc, ring, tint, vignette or picture (nine slices when it has corners); texts are
  // laid out by the renderer (glyphs go in through quad()).
  void shape(const UiDraw& d, std::size_t ui);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiRun>& runs() const { return runs_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
  bool split_ = false;
};

}  // namespace engine::render
