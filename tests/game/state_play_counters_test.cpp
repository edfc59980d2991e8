/*
 * Looks a script up by name in the type registry and checks that it is a component that can be
 * created.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"
#include "game/state/Korvane_GameScoreManagerScript.h"

TEST(PlayCounters, ScoreManagerIsARegisteredSceneComponent) {
  const engine::TypeDescription* type =
      engine::TypeRegistry::instance().find("Korvane_GameScoreManagerScript");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->isComponent);
  EXPECT_TRUE(type->create != nullptr);
}
