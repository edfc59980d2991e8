#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"

namespace engine::ui {

void Image::describe(TypeInfo<Image>& t) {
  t.field("sprite", &Image::sprite).field("color", &Image::color).field("fill", &Image::fill_);
}

KORVANE_REGISTER(Image)

// The stored amount may come from scene data unchecked; it is clamped whenever it is read.
float Image::fillAmount() const {
  return std::isnan(fill_) ? 0.0f : std::clamp(fill_, 0.0f, 1.0f);
}

void Image::setFillAmount(float v) {
  if (std::isnan(v)) return;
  fill_ = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine::ui
