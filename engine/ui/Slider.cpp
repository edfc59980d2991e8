#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void Slider::describe(TypeInfo<Slider>& t) {
  t.field("interactable", &Slider::interactable)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("value", &Slider::value_)
      .field("onValueChanged", &Slider::onValueChanged);
}

KORVANE_REGISTER(Slider)

namespace {
// Clamps into the range (either way round) and, for whole numbers, rounds to an integer
// inside it when there is one.
float normalized(float v, float minValue, float maxValue, bool wholeNumbers) {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) {
    float r = std::round(v);
    if (r < lo) r = std::ceil(lo);
    if (r > hi) r = std::floor(hi);
    if (r >= lo && r <= hi) v = r;
  }
  return v;
}
}  // namespace

// The stored value may come from scene data (or precede a range change); it is kept in range
// whenever it is read.
float Slider::value() const {
  if (std::isnan(value_)) return normalized(minValue, minValue, maxValue, wholeNumbers);
  return normalized(value_, minValue, maxValue, wholeNumbers);
}

void Slider::setValueWithoutNotify(float v) {
  if (std::isnan(v)) return;
  value_ = normalized(v, minValue, maxValue, wholeNumbers);
}

void Slider::setValue(float v) {
  if (std::isnan(v)) return;
  const float before = value();
  value_ = normalized(v, minValue, maxValue, wholeNumbers);
  if (value_ == before) return;
  const float now = value_;
  Ref<Slider> self(this);
  const auto calls = listeners;
  for (const auto& listener : calls) {
    if (!self) return;
    if (listener) world().guarded(*this, "onValueChanged", [&] { listener(now); });
  }
  if (self) fire(onValueChanged, *this, now);
}

}  // namespace engine::ui
