/*
 * Gives a menu button a registered Load operation that passes the sceneName field to the scene
 * manager and logs a refusal with the object's path.
 */
#include "game/menus/MenuSceneLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneManager.h"

KORVANE_REGISTER(MenuSceneLink)

void MenuSceneLink::describe(engine::TypeInfo<MenuSceneLink>& t) {
  t.field("sceneName", &MenuSceneLink::sceneName).operation("Load", &MenuSceneLink::Load);
}

void MenuSceneLink::Load() {
  if (!engine::SceneManager::loadScene(sceneName))
    engine::log::error(gameObject()->path() + ": the build order has no scene \"" + sceneName +
                       "\"");
}
