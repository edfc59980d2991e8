#pragma once
// What the layout check looks at in one screen state, as plain data in target pixels
// (origin bottom left): the controls a finger can reach, every text drawn on the screen
// canvas, the modal panels, the on-screen markers and the screen with its safe area.
// LayoutSenses fills it from a world and its frame; LayoutChecks judges it.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace app::layout {

struct Box {
  glm::vec2 min{0, 0}, size{0, 0};
  glm::vec2 max() const { return min + size; }
  glm::vec2 centre() const { return min + size * 0.5f; }
};

// A button, toggle, slider or touch control that is shown.
struct ControlSeen {
  std::string path;
  Box box;
  bool underModal = false;  // a modal panel is shown above it
  bool pressable = false;   // a touch on its middle reaches it
  // The largest shape or text drawn over it that is not part of it, and by how much.
  std::string coveredBy;
  float coveredArea = 0;
};

// A shown touch control (button, stick or look pad): whether it shows a picture (a disc,
// ring or text drawn on it or its children), and the most opaque shape drawn on it
// (alpha 0: nothing is seen).
struct TouchAreaSeen {
  std::string path;
  bool pictured = false;
  Box drawnBox;
  float drawnAlpha = 0;
};

// One line of a text as drawn.
struct LineSeen {
  std::string text;
  Box box;
  float fontSize = 0;
};

struct TextSeen {
  std::string path;
  Box element;  // where the text must stay: its rectangle (inside the circle of a round one)
  std::vector<LineSeen> lines;
  bool onScreenCanvas = true;  // false for a canvas that hangs under a 3D object
  float contrast = 21;         // against what lies behind it (its outline when it has one)
  // The largest shape drawn over its lines that is not part of it, and by how much.
  std::string coveredBy;
  float coveredArea = 0;
  // The round control (disc or ring) it is drawn on, if any: its lines stay in that circle.
  bool onRound = false;
  Box round;
};

struct ModalSeen {
  std::string path;
  Box shade;  // what its shade covers
  float shadeAlpha = 0;
};

struct MarkerSeen {
  std::string path;
  glm::vec2 drawn{0, 0};   // the marker's middle
  glm::vec2 target{0, 0};  // its tracked object projected by the 3D view's camera
};

struct LayoutView {
  glm::vec2 screen{0, 0};
  Box safeArea;
  float uiScale = 1;  // target pixels per UI pixel
  std::vector<ControlSeen> controls;
  std::vector<TouchAreaSeen> touchAreas;
  std::vector<TextSeen> texts;
  std::vector<ModalSeen> modals;
  std::vector<MarkerSeen> markers;
};

}  // namespace app::layout
