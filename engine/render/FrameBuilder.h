#pragma once
// Turns the loaded scene into a Frame: what the main camera sees of every shown Visual, and
// the UI drawn over it, scaled from the world's screen (the UI's pixels) to a target of any
// size.
//
// 3D: the enabled camera of highest depth looks (so the action camera, when it is switched
// on to follow a bullet, takes over the view); the scene's Atmosphere gives the sky, light
// and weather, else the camera's background is the sky. Capsules are drawn as a cylinder
// with two spheres along their longest side, built-in models (Models.h) as their parts with
// a blob shadow under props, Figures as articulated figures in their pose after the posers
// have run. What lies outside the view is left out.
// UI: every shown UiRect in scene order (parents first) with an Image (its sprite's picture
// from the UI atlas, UiPictures.h, in the image's colour and filled from the left by its fill
// amount; a plain rectangle or disc for a sprite without one), a Text, a Toggle (box and
// check), a Slider (track, fill, handle); buttons look pressed while a finger holds them (they
// and what is on them sink in a little, and spring back once let go) and greyed when not
// interactable. An icon with a text of its own (a weapon and its name) is a card with the
// icon and its caption. A canvas that hangs
// under a 3D object (a soldier's health bar and damage numbers) is drawn where its object
// appears, its size in metres. Extra layers (the game's screen effects) are added by
// callbacks registered with addLayer.
// Texts are fitted into their elements (TextFit.h; a text on a round picture into the square
// inside its circle) and get an outline where the 3D view shows through behind them and
// the ink alone would read at under 4.5:1. A shown Modal draws its shade over the whole
// target before its own picture. An upright target shows the "turn your phone" screen.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/Frame.h"

namespace engine {
class World;
}

namespace engine::render {

// The UI's reference screen: 1920x1080, widened or heightened to the aspect of `target` so
// that a 1920x1080 canvas in its middle always fits (4:3 gets 1920x1440, 21:9 2520x1080).
// The game is played in landscape: an upright target gets 1920x1080.
glm::vec2 logicalScreenFor(glm::ivec2 target);

// Taller than wide: the frame is then the "turn your phone" screen instead of the game.
bool isPortrait(glm::ivec2 target);

// Where a desktop window shows the game: the whole window, or, for a window taller than
// wide, a 16:9 band across its width in its middle (letterboxed), never a squeezed picture.
struct ViewArea {
  glm::ivec2 origin{0, 0};  // from the window's corner (the band is centred, so either corner)
  glm::ivec2 size{0, 0};
};
ViewArea letterboxFor(glm::ivec2 window);

class FrameBuilder {
 public:
  // Called after the scene's UI with the frame and the pixels per UI pixel.
  using Layer = std::function<void(World&, Frame&, float scale)>;
  void addLayer(Layer layer) { layers_.push_back(std::move(layer)); }
  // Called before the 3D view is built: sets what is drawn from the world's state (the
  // figures' poses), so that headless runs never pay for it.
  using Poser = std::function<void(World&)>;
  void addPoser(Poser poser) { posers_.push_back(std::move(poser)); }

  // The frame of `world` for a target of `target` pixels.
  Frame build(World& world, glm::ivec2 target) const;

 private:
  std::vector<Layer> layers_;
  std::vector<Poser> posers_;
};

}  // namespace engine::render
