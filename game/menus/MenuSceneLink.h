#pragma once
// A menu button's way to another scene of the build order, by name (the intro, for one).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class MenuSceneLink : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<MenuSceneLink>& t);

  std::string sceneName;

  // Loads sceneName at the end of the frame; a scene the build order lacks is logged and
  // nothing changes.
  void Load();
};
