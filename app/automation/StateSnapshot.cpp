#include "app/automation/StateSnapshot.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/automation/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/NumberText.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app::automation {
namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float (0.1f shows as 0.1).
Json floatJson(float value) {
  char buffer[32];
  auto [end, ec] = engine::toChars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc() || !std::isfinite(value)) return nullptr;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json objectJson(const engine::SceneObject& g) {
  Json o{{"active", g.activeSelf()}, {"activeInHierarchy", g.activeInHierarchy()}};
  if (auto* t = g.getComponent<engine::ui::Text>()) o["text"] = t->text;
  if (auto* i = g.getComponent<engine::ui::Image>()) o["fill"] = floatJson(i->fillAmount());
  auto* button = g.getComponent<engine::ui::Button>();
  auto* toggle = g.getComponent<engine::ui::Toggle>();
  auto* slider = g.getComponent<engine::ui::Slider>();
  if (button)
    o["interactable"] = button->interactable;
  else if (toggle)
    o["interactable"] = toggle->interactable;
  else if (slider)
    o["interactable"] = slider->interactable;
  if (toggle) o["isOn"] = toggle->isOn();
  if (slider) o["value"] = floatJson(slider->value());
  return o;
}

Json prefsJson() {
  const engine::PrefsStore& store = engine::Prefs::store();
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  for (const auto& [k, v] : store.ints()) ints[k] = v;
  for (const auto& [k, v] : store.floats()) floats[k] = floatJson(v);
  for (const auto& [k, v] : store.strings()) strings[k] = v;
  // The same sections as the preferences file.
  return Json{{"int", ints}, {"float", floats}, {"string", strings}};
}

std::string compact(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An object whose entries go one a line, at `indent` plus two blanks.
std::string nested(const Json& j, const std::string& indent) {
  if (j.empty()) return "{}";
  std::string out = "{\n";
  for (auto it = j.begin(); it != j.end(); ++it)
    out += indent + "  " + compact(it.key()) + ": " + compact(it.value()) +
           (std::next(it) == j.end() ? "\n" : ",\n");
  return out + indent + "}";
}

}  // namespace

std::string stateSnapshotJson(const engine::World& world, SnapshotLayout layout) {
  Json objects = Json::object();
  for (const engine::SceneObject* g : world.objectsInOrder(true))
    if (!g->destroyPending()) objects[objectPath(*g)] = objectJson(*g);
  Json doc{{"scene", world.sceneName()},           {"buildIndex", world.sceneBuildIndex()},
           {"frame", world.frameCount()},          {"time", world.time()},
           {"unscaledTime", world.unscaledTime()}, {"timeScale", floatJson(world.timeScale())},
           {"quit", world.quitRequested()},        {"prefs", prefsJson()},
           {"objects", std::move(objects)}};
  if (layout == SnapshotLayout::Compact) return compact(doc);
  std::string out = "{\n";
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    out += "  " + compact(it.key()) + ": ";
    if (it.key() == "prefs" || it.key() == "objects") {
      out += nested(it.value(), "  ");
    } else {
      out += compact(it.value());
    }
    out += std::next(it) == doc.end() ? "\n" : ",\n";
  }
  return out + "}";
}

}  // namespace app::automation
