// Hunting mode end to end: the real "Gameplay" and "HuntingMainMenu" scenes from scenes/,
// with the mode and level chosen as the hunting menu leaves them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageManager.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/TempFolder.h"

namespace {

class HuntingE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::AppOptions options;
    options.prefsPath = dir_.file("prefs.json");
    options.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
    options.seed = 20240611;
    session_ = std::make_unique<app::Session>(options, out_, err_);
    ASSERT_TRUE(session_->start(app::PrefsAccess::ReadWrite)) << err_.str();
    GameConstants::modeSelected = 0;
    GameConstants::levelSelected = 0;
    GameConstants::menuSelected.clear();
  }
  void TearDown() override {
    if (session_) session_->finish();
  }

  engine::World& world() { return session_->world(); }

  void choose(int mode, int level) {
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = level;
    if (mode == 0)
      GameConstants::setSniperLevelSelected(level);
    else
      GameConstants::setAssaultLevelSelected(level);
  }
  void loadGameplay() {
    ASSERT_EQ(world().buildIndexOf("Gameplay"), 2);
    ASSERT_TRUE(world().loadSceneNow(2));
    manager_ = world().findObjectOfType<gameLevelManagerScript>(true);
    ASSERT_NE(manager_, nullptr);
  }
  bool runUntil(const std::function<bool()>& done, double seconds) {
    const double limit = world().time() + seconds;
    while (!done()) {
      if (world().time() > limit) return false;
      world().step();
    }
    return true;
  }
  bool shown(const std::string& path) {
    engine::GameObject* g = world().find(path);
    EXPECT_NE(g, nullptr) << path;
    return g && g->activeInHierarchy();
  }
  void click(const std::string& path) {
    engine::GameObject* g = world().find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_TRUE(g->getComponent<engine::ui::Button>()->click()) << path;
  }

  korvane_test::TempFolder dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Session> session_;
  gameLevelManagerScript* manager_ = nullptr;
};

TEST_F(HuntingE2ETest, Debug) {
  choose(0, 0);
  loadGameplay();
  ASSERT_TRUE(runUntil([&] { return shown("/Canvas/SkipButton"); }, 3));
  click("/Canvas/SkipButton");
  for (int s = 0; s < 40; ++s) {
    world().runFor(1);
    for (auto* ai : world().findObjectsOfType<HuntingEnemyAI>()) {
      auto p = ai->transform()->position();
      std::cout << s << " " << ai->gameObject()->path() << " " << p.x << "," << p.y << "," << p.z << "\n";
    }
    auto* player = world().find("/SniperPlayer");
    auto q = player->transform().position();
    std::cout << "player " << q.x << "," << q.y << "," << q.z << " " << player->activeInHierarchy() << " health " << player->getComponent<playerDamageHandlerScript>()->health << "\n";
  }
}

}  // namespace
