#pragma once
// The `dump` snapshot of a running game as one JSON document: scene and build position,
// frame count, game and real time, time scale, whether the application quit, the
// preferences store ("prefs": {"int", "float", "string"}, the sections of the file) and
// every object by path ("objects": {PATH: {active, activeInHierarchy and, where the object
// has the widget, text, fill, interactable, isOn, value}}). A path that repeats among
// siblings gets "[N]" (N from 1) after its second and later uses.
#include <string>

namespace engine {
class World;
}

namespace app::automation {

std::string stateSnapshotJson(const engine::World& world, int indent = -1);

}  // namespace app::automation
