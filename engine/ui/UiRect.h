#pragma once
// Screen placement of a UI object: anchor (0..1 of the parent rectangle), position offset and
// size in pixels, and a pivot; or, with `stretch`, the whole parent rectangle (the screen for
// a root), whatever the aspect ratio; with `safeArea` as well, the part of it inside the
// screen's safe area (World::safeAreaInsets), where a HUD's controls belong. Kept as data so
// that a front end can draw every scene.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine {
class World;
}

namespace engine::ui {

class UiRect : public Component {
 public:
  static void describe(TypeInfo<UiRect>& t);
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 position{0, 0};
  glm::vec2 size{100, 100};
  glm::vec2 pivot{0.5f, 0.5f};
  bool stretch = false;   // fills the parent rectangle; anchor, position and size are unused
  bool safeArea = false;  // with stretch: less what the screen's safe-area insets take

  // The rectangle on screen in pixels (origin bottom left): {min corner, size}.
  struct Rect {
    glm::vec2 min{0, 0}, size{0, 0};
    bool contains(glm::vec2 p) const {
      return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
  };
  Rect screenRect() const;
};

// The screen of `world` less its safe-area insets, in the same pixels.
UiRect::Rect safeAreaRect(const World& world);

}  // namespace engine::ui
