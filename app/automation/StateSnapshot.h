#pragma once
// The `dump` snapshot of a running game as one JSON document: scene and build position,
// frame count, game and real time, time scale, whether the application quit, the
// preferences store ("prefs": {"int", "float", "string"}, the sections of the file) and
// every object by path ("objects": {PATH: {active, activeInHierarchy and, where the object
// has the widget, text, fill, interactable, isOn, value}}). Paths carry the sibling
// indices of ObjectPath.h, so every object has a path of its own.
#include <string>

namespace engine {
class World;
}

namespace app::automation {

enum class SnapshotLayout {
  Compact,  // one line
  Lines,    // indented: each top-level entry, each preferences section and each object on a line
};

std::string stateSnapshotJson(const engine::World& world, SnapshotLayout layout);

}  // namespace app::automation
