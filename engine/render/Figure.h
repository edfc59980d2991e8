#pragma once
// A person drawn as an articulated figure: pelvis, torso, head with helmet, two arms and two
// legs in two parts each, boots and a carried weapon. Whoever animates it sets `pose` (the
// game's soldiers are posed from their state just before a frame is drawn), so nothing is
// computed headless. The figure stands on its object's position, facing its forward (+z).
// On an object with a CharacterModel it wears that model's materials: body (uniform), head
// (skin) and legs, so that a skin dresses it.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Frame.h"

namespace engine {
template <class T>
class TypeInfo;

// Joint angles in radians; 0 everywhere is standing straight, arms down. Positive angles
// swing a limb forward (knees and elbows: bend them).
struct FigurePose {
  float lean = 0;         // torso forward
  float headPitch = 0;    // head forward (negative: back)
  float crouch = 0;       // 0 standing .. 1 kneeling low
  float hip[2] = {0, 0};  // left, right
  float knee[2] = {0, 0};
  float shoulder[2] = {0, 0};
  float elbow[2] = {0, 0};
  float weaponRaise = 0;  // 0 held low .. 1 at the shoulder, aimed
  float recoil = 0;       // 0..1, the weapon kicked back
  float fall = 0;         // 0 upright .. 1 lying on the back
};

class Figure : public Behaviour {
 public:
  static void describe(TypeInfo<Figure>& t);

  Color uniform{0.4f, 0.45f, 0.3f, 1};
  Color skin{0.85f, 0.7f, 0.55f, 1};
  Color gear{0.2f, 0.2f, 0.18f, 1};    // helmet, vest, boots
  Color accent{0.8f, 0.15f, 0.1f, 1};  // armbands and helmet band: tells the sides apart
  Color legs{0, 0, 0, 0};              // trousers; transparent: the uniform's colour
  std::string weapon = "rifle";        // a model name ("rifle", "pistol", "sniper") or ""
  float height = 1.8f;                 // metres
  bool crouchToAim = false;            // kneels while aiming

  FigurePose pose;  // set by the animator; not saved
};

namespace render {

// Where the figure's parts are, for its look and for tests.
struct FigureJoints {
  glm::vec3 head{0}, hips{0}, muzzle{0};
};

// The figure's primitives for a root placed by `root` (its object's pose) and its blob shadow.
void addFigure(Frame& frame, const glm::mat4& root, const Figure& figure);
// The joints of a figure of `height` placed by `root` in `pose`.
FigureJoints figureJoints(const glm::mat4& root, const FigurePose& pose, float height);

}  // namespace render
}  // namespace engine
