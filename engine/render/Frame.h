#pragma once
// What one frame shows, as plain data: the 3D view (camera, lit primitives) and the 2D layer
// (rectangles, discs, texts and full-screen tints) in target pixels, origin bottom left.
// Built from a world by FrameBuilder and drawn by a renderer; tests read it without a display.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine::render {

enum class Primitive { Box, Sphere, Cylinder, Plane, Quad };

// One lit primitive: a unit shape (box and sphere of side 1 around the origin, cylinder of
// diameter 1 and height 1 along y, plane and quad of side 1) placed by `model`.
struct MeshDraw {
  Primitive primitive = Primitive::Box;
  glm::mat4 model{1};
  Color color;
};

enum class Shape2D {
  Rect,      // a filled rectangle
  Disc,      // a filled ellipse inside the rectangle
  Ring,      // an ellipse outline inside the rectangle
  Text,      // `text` centred in the rectangle at `fontSize` pixels
  Tint,      // the whole target multiplied by the colour (colour filter)
  Vignette,  // the colour towards the edges, `color.a` at the border (blood overlay)
};

struct UiDraw {
  Shape2D shape = Shape2D::Rect;
  glm::vec2 min{0, 0}, size{0, 0};  // target pixels
  Color color;
  std::string text;
  float fontSize = 0;  // target pixels
  std::string path;    // the scene object drawn (for tests and tools)
  // Texts only: a line of the text fitted into `elementMin`/`elementSize` (its element's
  // rectangle, or the square inside a round one), an outline drawn around the glyphs when
  // `outline.a` > 0, and whether it hangs on a 3D object (a soldier's damage figures).
  Color outline{0, 0, 0, 0};
  glm::vec2 elementMin{0, 0}, elementSize{0, 0};
  bool inWorld = false;
};

struct Frame {
  glm::ivec2 target{0, 0};  // pixels
  // Where the target lies in the framebuffer drawn into, and the framebuffer's size when it
  // is larger (a letterboxed window: the rest is black); {0, 0}: the target is all of it.
  glm::ivec2 origin{0, 0}, canvas{0, 0};
  bool hasCamera = false;
  glm::mat4 view{1}, projection{1};
  glm::vec3 lightDirection{0, -1, 0};  // towards which the light shines, world space
  Color sky = Color::black();
  std::vector<MeshDraw> meshes;
  std::vector<UiDraw> ui;  // back to front
  // 3D objects that stand inside the UI (a shop's weapon, a skin's preview): lit with the
  // view's camera and drawn over the 2D layer's first `afterUi` shapes, under the rest.
  struct UiMesh {
    MeshDraw mesh;
    std::size_t afterUi = 0;
  };
  std::vector<UiMesh> uiMeshes;
};

}  // namespace engine::render
