#pragma once
// The player's own HUD layout: for each on-screen control (by its object's name under the
// touch controls root) an offset in pixels, a size scale and an opacity, kept as JSON in the
// preferences string "hudLayout". Nothing stored: the scene's layout.
#include <glm/vec2.hpp>
#include <map>
#include <string>

struct HudTweak {
  glm::vec2 offset{0, 0};
  float scale = 1;
  float alpha = 1;
  bool operator==(const HudTweak&) const = default;
};

namespace hud_layout {

constexpr const char* kKey = "hudLayout";
constexpr float kMinScale = 0.5f, kMaxScale = 2;
constexpr float kMinAlpha = 0.2f;

using Layout = std::map<std::string, HudTweak>;

// The stored layout; a value that is not such JSON reads as none (with an error line).
Layout load();
void save(const Layout& layout);
// Back to the scene's layout.
void reset();

}  // namespace hud_layout
