#pragma once
// The `inspect` view of a component: "enabled" (the component's own switch) and "active"
// (its object's), then its registered fields, as one JSON line in the scene file forms, except that
// a reference shows the path of the object it points to, and a reference to a UI text shows
// {"path": ..., "text": ...}.
#include <string>

namespace engine {
class Component;
}

namespace app::automation {

std::string inspectJson(const engine::Component& component);

}  // namespace app::automation
