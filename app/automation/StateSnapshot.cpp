#include "app/automation/StateSnapshot.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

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

std::string compact(const Json& j) {
  // An indent of -1 keeps everything on one line. The replace handler swaps invalid UTF-8 for a
  // replacement character; the default one would throw and lose the whole dump.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The entries of an object as compact texts, in order. The big objects of a dump (the
// preferences, the scene's objects) are written from these rather than built as JSON
// objects, whose every insertion would look the key up among all before it.
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string compactObject(const Entries& entries) {
  std::string out = "{";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += ',';
    out += compact(entries[i].first) + ":" + entries[i].second;
  }
  return out + "}";
}

// An object whose entries go one a line, at `indent` plus two blanks.
std::string nested(const Entries& entries, const std::string& indent) {
  if (entries.empty()) return "{}";
  std::string out = "{\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out += indent + "  " + compact(entries[i].first) + ": " + entries[i].second +
           (i + 1 == entries.size() ? "\n" : ",\n");
  return out + indent + "}";
}

// The same sections as the preferences file; each map is sorted with unique keys.
Entries prefsEntries() {
  const engine::PrefsStore& store = engine::Prefs::store();
  Entries ints, floats, strings;
  for (const auto& [k, v] : store.ints()) ints.emplace_back(k, compact(v));
  for (const auto& [k, v] : store.floats()) floats.emplace_back(k, compact(floatJson(v)));
  for (const auto& [k, v] : store.strings()) strings.emplace_back(k, compact(v));
  return {{"int", compactObject(ints)},
          {"float", compactObject(floats)},
          {"string", compactObject(strings)}};
}

// Every live object by its path, in the world's order. Paths are unique but for names that
// themselves end in "[N]"; such a later object takes the earlier one's place, as in an object.
Entries objectEntries(const engine::World& world) {
  const std::unordered_map<const engine::SceneObject*, std::string> paths = objectPaths(world);
  Entries out;
  std::unordered_map<std::string, std::size_t> at;
  for (const engine::SceneObject* g : world.objectsInOrder(true)) {
    if (g->destroyPending()) continue;
    auto path = paths.find(g);
    if (path == paths.end()) continue;
    std::string value = compact(objectJson(*g));
    auto [it, added] = at.emplace(path->second, out.size());
    if (added)
      out.emplace_back(path->second, std::move(value));
    else
      out[it->second].second = std::move(value);
  }
  return out;
}

}  // namespace

std::string stateSnapshotJson(const engine::World& world, SnapshotLayout layout) {
  const Json doc{
      {"scene", world.sceneName()},           {"buildIndex", world.sceneBuildIndex()},
      {"frame", world.frameCount()},          {"time", world.time()},
      {"unscaledTime", world.unscaledTime()}, {"timeScale", floatJson(world.timeScale())},
      {"quit", world.quitRequested()}};
  const Entries prefs = prefsEntries();
  const Entries objects = objectEntries(world);
  if (layout == SnapshotLayout::Compact) {
    std::string out = compact(doc);
    out.pop_back();  // the closing brace: the two big objects follow
    return out + ",\"prefs\":" + compactObject(prefs) + ",\"objects\":" + compactObject(objects) +
           "}";
  }
  std::string out = "{\n";
  for (auto it = doc.begin(); it != doc.end(); ++it)
    out += "  " + compact(it.key()) + ": " + compact(it.value()) + ",\n";
  out += "  \"prefs\": " + nested(prefs, "  ") + ",\n";
  out += "  \"objects\": " + nested(objects, "  ") + "\n";
  return out + "}";
}

}  // namespace app::automation
