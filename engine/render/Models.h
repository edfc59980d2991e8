#pragma once
// Built-in models: props (trees, rocks, crates, walls...) and weapons made of a few
// primitives each, named by a Visual's shape. A model fills the unit box around its origin
// (x and z -0.5..0.5, y -0.5..0.5), so that a Visual's size scales it like a box of that
// size; weapons point along +z.
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Frame.h"

namespace engine::render {

struct ModelPart {
  Primitive primitive = Primitive::Box;
  glm::mat4 place{1};  // in the model's unit box
  // The part's colour: the Visual's colour times `shade` when `tinted`, else `color`.
  bool tinted = true;
  float shade = 1;
  Color color = Color::white();
  // The part's surface; Plain takes the Visual's own.
  Surface surface = Surface::Plain;
  float tile = 0;
};

// The model named `name`, or nullptr when no model has that name.
const std::vector<ModelPart>* builtInModel(const std::string& name);

// Whether a model of this name throws a shadow on the ground (props do, weapons do not).
bool modelCastsShadow(const std::string& name);

}  // namespace engine::render
