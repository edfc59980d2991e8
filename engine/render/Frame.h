#pragma once
// What one frame shows, as plain data: the 3D view (camera, sky and weather, lit primitives)
// and the 2D layer (pictures, rectangles, discs, texts and full-screen tints) in target pixels,
// origin bottom left. Built from a world by FrameBuilder and drawn by a renderer; tests read it
// without a display.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Surfaces.h"

namespace engine::render {

enum class Primitive { Box, Sphere, Cylinder, Plane, Quad, Cone };

// One lit primitive: a unit shape (box and sphere of side 1 around the origin, cylinder and
// cone of diameter 1 and height 1 along y, the cone's tip up; plane and quad of side 1)
// placed by `model`, made of `surface` in `color`.
struct MeshDraw {
  Primitive primitive = Primitive::Box;
  glm::mat4 model{1};
  Color color;
  Surface surface = Surface::Plain;
  // Metres of surface picture per tile (0: the surface's own scale).
  float tile = 0;
};

enum class Weather { Clear, Rain, Snow, Haze };

// The light and air of the 3D view: a sky gradient with a sun and clouds, a sun that lights
// and a hemisphere that fills, fog that thickens with distance, and what falls.
struct Atmosphere {
  Color skyTop{0.3f, 0.45f, 0.7f, 1};
  Color horizon{0.7f, 0.78f, 0.85f, 1};  // also the fog's colour
  Color sun{1.0f, 0.95f, 0.85f, 1};
  Color groundLight{0.35f, 0.32f, 0.28f, 1};     // the ambient light from below
  glm::vec3 sunDirection{-0.35f, -1.0f, 0.45f};  // towards which the sun shines
  float fogDensity = 0.004f;                     // per metre
  float clouds = 0.4f;                           // 0 clear .. 1 overcast
  float wetness = 0;                             // 0 dry .. 1 soaked (darker, shinier ground)
  Weather weather = Weather::Clear;
};

// A soft round shadow on the ground under a character or a prop.
struct Blob {
  glm::vec3 centre{0};  // on the ground
  float radius = 0.5f;
};

enum class Shape2D {
  Rect,      // a filled rectangle
  Disc,      // a filled ellipse inside the rectangle
  Ring,      // an ellipse outline inside the rectangle
  Text,      // `text` centred in the rectangle at `fontSize` pixels
  Tint,      // the whole target multiplied by the colour (colour filter)
  Vignette,  // the colour towards the edges, `color.a` at the border (blood overlay)
  Sprite,    // the picture of `sprite` from the UI atlas, in the colour (UiPictures.h)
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
  // Sprites only: the sprite's name, its picture's place in the atlas (0..1 from the bottom
  // left) and, for a nine-slice picture, its corners in the atlas and on the target (0 for
  // a picture stretched whole).
  std::string sprite{};
  glm::vec2 uvMin{0, 0}, uvMax{0, 0};
  glm::vec2 cornerUv{0, 0};
  float corner = 0;  // target pixels
};

struct Frame {
  glm::ivec2 target{0, 0};  // pixels
  // Where the target lies in the framebuffer drawn into, and the framebuffer's size when it
  // is larger (a letterboxed window: the rest is black); {0, 0}: the target is all of it.
  glm::ivec2 origin{0, 0}, canvas{0, 0};
  bool hasCamera = false;
  glm::mat4 view{1}, projection{1};
  glm::vec3 lightDirection{0, -1, 0};  // towards which the light shines, world space
  Color sky = Color::black();          // behind everything when there is no atmosphere
  bool hasAtmosphere = false;
  Atmosphere atmosphere;
  double time = 0;  // game seconds, for what moves by itself (rain, snow)
  // Share of the target's width and height the 3D view is drawn at before it is scaled up
  // (the UI is always drawn at full size).
  float viewScale = 1;
  std::vector<MeshDraw> meshes;
  std::vector<Blob> blobs;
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
