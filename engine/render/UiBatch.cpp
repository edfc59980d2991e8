#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace engine::render {
namespace {

// The baked sizes (pixels across) and where each one's disc and ring lie in the band under
// the glyphs (texels from its top left corner); 4 empty texels between them keep bilinear
// filtering from reading a neighbour.
struct Baked {
  int side;
  int discX, discY, ringX, ringY;
};
constexpr Baked kBaked[] = {
    {16, 994, 2, 994, 22}, {32, 922, 2, 958, 2}, {64, 786, 2, 854, 2},
    {128, 522, 2, 654, 2}, {256, 2, 2, 262, 2},
};
constexpr int kSolidX = 1014, kSolidY = 2, kSolidSide = 4;
// A ring's inside edge, as a share of its outside radius.
constexpr float kRingInside = 0.86f;

glm::vec2 atlasPoint(float x, float bandY) {
  return {x / float(kUiAtlasWidth), (float(kUiGlyphRows) + bandY) / float(kUiAtlasHeight)};
}

std::uint8_t byte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

}  // namespace

AtlasArea shapeArea(Shape2D shape, float pixels) {
  const Baked* pick = &kBaked[std::size(kBaked) - 1];
  for (const Baked& b : kBaked)
    if (float(b.side) >= pixels) {
      pick = &b;
      break;
    }
  const bool ring = shape == Shape2D::Ring;
  const float x = float(ring ? pick->ringX : pick->discX);
  const float y = float(ring ? pick->ringY : pick->discY);
  return {atlasPoint(x, y), atlasPoint(x + float(pick->side), y + float(pick->side))};
}

glm::vec2 solidTexel() {
  return atlasPoint(float(kSolidX) + kSolidSide / 2.0f, float(kSolidY) + kSolidSide / 2.0f);
}

// Coverage falls from full to none over the last texel inside the edge (a ring's inside
// edge too), as the shader that drew them smoothed over one pixel.
void bakeUiShapes(std::vector<std::uint8_t>& texels) {
  assert(texels.size() == std::size_t(kUiAtlasWidth) * kUiAtlasHeight * 2);
  auto at = [&](int x, int bandY) -> std::uint8_t* {
    return &texels[(std::size_t(kUiGlyphRows + bandY) * kUiAtlasWidth + std::size_t(x)) * 2];
  };
  for (const Baked& b : kBaked) {
    const float radius = float(b.side) / 2;
    for (int j = 0; j < b.side; ++j)
      for (int i = 0; i < b.side; ++i) {
        const float d = std::hypot(float(i) + 0.5f - radius, float(j) + 0.5f - radius);
        const float disc = std::clamp(radius - d, 0.0f, 1.0f);
        const float ring = disc * std::clamp(d - (kRingInside * radius - 1), 0.0f, 1.0f);
        at(b.discX + i, b.discY + j)[0] = byte(disc);
        at(b.ringX + i, b.ringY + j)[0] = byte(ring);
      }
  }
  for (int j = 0; j < kSolidSide; ++j)
    for (int i = 0; i < kSolidSide; ++i) at(kSolidX + i, kSolidY + j)[0] = 255;
}

// A square widening, as a row pass then a column pass: the union of the glyph moved up to
// the outline's reach in every direction.
void bakeUiOutlines(std::vector<std::uint8_t>& texels) {
  assert(texels.size() == std::size_t(kUiAtlasWidth) * kUiAtlasHeight * 2);
  constexpr int w = kUiAtlasWidth, h = kUiGlyphRows, r = kUiOutlineTexels;
  std::vector<std::uint8_t> rows(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t m = 0;
      for (int i = std::max(0, x - r); i <= std::min(w - 1, x + r); ++i)
        m = std::max(m, texels[(std::size_t(y) * w + std::size_t(i)) * 2]);
      rows[std::size_t(y) * w + std::size_t(x)] = m;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t m = 0;
      for (int j = std::max(0, y - r); j <= std::min(h - 1, y + r); ++j)
        m = std::max(m, rows[std::size_t(j) * w + std::size_t(x)]);
      texels[(std::size_t(y) * w + std::size_t(x)) * 2 + 1] = m;
    }
}

void UiBatch::quad(UiPass pass, std::size_t ui, glm::vec2 a, glm::vec2 b, glm::vec2 ua,
                   glm::vec2 ub, const Color& color, bool outline) {
  if (split_ || runs_.empty() || runs_.back().pass != pass)
    runs_.push_back({pass, vertices_.size(), 0, ui});
  split_ = false;
  UiVertex v;
  v.color[0] = byte(color.r);
  v.color[1] = byte(color.g);
  v.color[2] = byte(color.b);
  v.color[3] = byte(color.a);
  v.pick[outline ? 1 : 0] = 255;
  auto corner = [&](glm::vec2 p, glm::vec2 uv) {
    v.x = p.x;
    v.y = p.y;
    v.u = uv.x;
    v.v = uv.y;
    vertices_.push_back(v);
  };
  corner(a, ua);
  corner({b.x, a.y}, {ub.x, ua.y});
  corner(b, ub);
  corner(a, ua);
  corner(b, ub);
  corner({a.x, b.y}, {ua.x, ub.y});
  runs_.back().count += 6;
}

void UiBatch::shape(const UiDraw& d, std::size_t ui) {
  const glm::vec2 a = d.min, b = d.min + d.size;
  switch (d.shape) {
    case Shape2D::Rect:
      if (d.color.a > 0) quad(UiPass::Atlas, ui, a, b, solidTexel(), solidTexel(), d.color);
      break;
    case Shape2D::Disc:
    case Shape2D::Ring:
      if (d.color.a > 0) {
        const AtlasArea area = shapeArea(d.shape, std::max(d.size.x, d.size.y));
        quad(UiPass::Atlas, ui, a, b, area.min, area.max, d.color);
      }
      break;
    case Shape2D::Tint:
      quad(UiPass::Tint, ui, a, b, {0, 0}, {1, 1}, d.color);
      break;
    case Shape2D::Vignette:
      if (d.color.a > 0) quad(UiPass::Vignette, ui, a, b, {0, 0}, {1, 1}, d.color);
      break;
    case Shape2D::Sprite: {
      if (d.color.a <= 0) break;
      if (d.corner <= 0) {
        quad(UiPass::Picture, ui, a, b, d.uvMin, d.uvMax, d.color);
        break;
      }
      // Nine slices: the corners at `corner` pixels, the edges and middle stretched.
      const float xs[4] = {a.x, a.x + d.corner, b.x - d.corner, b.x};
      const float ys[4] = {a.y, a.y + d.corner, b.y - d.corner, b.y};
      const float us[4] = {d.uvMin.x, d.uvMin.x + d.cornerUv.x, d.uvMax.x - d.cornerUv.x,
                           d.uvMax.x};
      const float ts[4] = {d.uvMin.y, d.uvMin.y + d.cornerUv.y, d.uvMax.y - d.cornerUv.y,
                           d.uvMax.y};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
            quad(UiPass::Picture, ui, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], ts[j]},
                 {us[i + 1], ts[j + 1]}, d.color);
      break;
    }
    case Shape2D::Text:
      break;
  }
}

}  // namespace engine::render
