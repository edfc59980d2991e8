/*
 * Loads the scene named in sceneName when the Load operation is called, and logs this object's
 * path with the name if the scene is refused.
 */
#include "game/menus/MenuSceneLink.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Scenes.h"

KORVANE_REGISTER(MenuSceneLink)

void MenuSceneLink::describe(engine::TypeInfo<MenuSceneLink>& t) {
  t.field("sceneName", &MenuSceneLink::sceneName).operation("Load", &MenuSceneLink::Load);
}

void MenuSceneLink::Load() {
  if (!engine::Scenes::loadScene(sceneName))
    engine::log::error(sceneObject()->path() + ": the build order has no scene \"" + sceneName +
                       "\"");
}
