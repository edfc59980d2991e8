#pragma once
// The screen states the layout check visits: every scene of the build order in each panel
// state a player reaches, each written as the automation script that reaches it
// (docs/automation.md) from a fresh store.
#include <span>

namespace app::layout {

struct LayoutState {
  const char* scene;   // as the build order names it
  const char* name;    // the state, for the fault lines
  const char* script;  // run from a fresh store; the state is what shows at its end
};

std::span<const LayoutState> layoutStates();

}  // namespace app::layout
