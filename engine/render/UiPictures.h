#pragma once
// The UI's pictures: every sprite name the scenes use has a picture, painted at start by our
// own code (UiPictures.cpp) into one RGBA atlas that the renderer keeps as a texture. Where
// each picture lies in the atlas and how it is fitted to an element is a fixed table, known
// without painting, so headless frames name their pictures for nothing.
//
// The pictures are drawn in the element's colour by hard-light: a texel of 0.5 grey shows the
// colour itself, darker texels shade it towards black and lighter ones light it towards
// white. A picture can so have a light rim or a dark bevel in any colour, and the colours the
// scenes give keep their meaning.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/Frame.h"

namespace engine::render {

enum class PictureFit {
  Stretch,    // the whole picture stretched over the element
  NineSlice,  // corners kept at their size, edges and middle stretched (panels, buttons)
  Contain,    // the whole picture at its own aspect, as large as fits, centred (icons, guns)
};

struct Picture {
  glm::ivec2 origin{0, 0};  // atlas texels of the picture's bottom left corner
  glm::ivec2 size{0, 0};    // texels
  PictureFit fit = PictureFit::Stretch;
  float corner = 0;        // nine-slice: texels of each corner in the picture
  float screenCorner = 0;  // nine-slice: UI pixels a corner is drawn at (at most half the
                           // element's shorter side)
  bool round = false;      // fills the ellipse in its element (texts on it fit inside that)
  bool covers = false;     // its colour covers its shape (texts on it read against that)
};

constexpr glm::ivec2 kPictureAtlasSize{2048, 1024};

// The picture of `sprite`; nullptr for a name that has none.
const Picture* pictureFor(const std::string& sprite);
// Every sprite name that has a picture, in atlas order.
const std::vector<std::string>& pictureNames();

// What a 2D draw covers with its colour, as a plain shape, for the checks that reason about
// shapes (contrast, layout): a sprite whose picture covers its element is a Rect or, round, a
// Disc; a round one that does not is a Ring (an outline); any other sprite is a Sprite (it
// covers nothing solidly). Every other draw is its own shape.
Shape2D solidShape(const UiDraw& d);

// The atlas: kPictureAtlasSize RGBA texels, bottom row first. The same bytes every time.
std::vector<std::uint8_t> paintPictureAtlas();

}  // namespace engine::render
