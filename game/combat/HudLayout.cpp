/*
 * Converts the HUD layout between its map and the JSON text in the preferences. Loading forgives
 * missing text, bad JSON and absent members by falling back to defaults, and brings sizes and
 * opacities into range. Saving writes the values as they are.
 */
#include "game/combat/HudLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace hud_layout {

Layout load() {
  Layout layout;
  const std::string text = engine::Prefs::getString(kKey, "");
  if (text.empty()) return layout;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error gives a discarded value, which is no object either, so
  // both cases end here.
  if (!j.is_object()) {
    engine::log::error(std::string("prefs: \"") + kKey +
                       "\" is not a HUD layout; the scene's is used");
    return layout;
  }
  for (const auto& [name, v] : j.items()) {
    if (!v.is_object()) continue;
    HudTweak t;
    t.offset = {v.value("x", 0.0f), v.value("y", 0.0f)};
    // A stored scale of 5 reads as 2, and an opacity of 0 as 0.2, so that a control cannot become
    // invisible.
    t.scale = std::clamp(v.value("scale", 1.0f), kMinScale, kMaxScale);
    t.alpha = std::clamp(v.value("alpha", 1.0f), kMinAlpha, 1.0f);
    layout[name] = t;
  }
  return layout;
}

void save(const Layout& layout) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, t] : layout)
    j[name] = {{"x", t.offset.x}, {"y", t.offset.y}, {"scale", t.scale}, {"alpha", t.alpha}};
  engine::Prefs::setString(kKey, j.dump());
  engine::Prefs::save();
}

void reset() {
  engine::Prefs::deleteKey(kKey);
  engine::Prefs::save();
}

}  // namespace hud_layout
