/*
 * Runs a level as two parallel sequences, one spawning targets after random pauses and one
 * counting down the clock, while targets report their deaths through levelEnemyHit(). counter
 * holds targets spawned and counter1 targets downed; both are measured against enemycount. The
 * level manager owns the outcome, and both sequences ask it after every wait whether to stop.
 */
#include "game/hunting/HuntingLevelScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/hunting/HuntingLevelHost.h"
#include "game/mission/enemyNaviagtorScript.h"

void HuntingLevelScript::describe(engine::TypeInfo<HuntingLevelScript>& t) {
  using L = HuntingLevelScript;
  t.field("gameSpawners", &L::gameSpawners)
      .field("EnemySpawnpoint", &L::EnemySpawnpoint)
      .field("brakkaEnemy", &L::brakkaEnemy)
      .field("enemycount", &L::enemycount)
      .field("counter", &L::counter)
      .field("counter1", &L::counter1)
      .field("LevelTimer", &L::LevelTimer)
      .field("timerText", &L::timerText)
      .field("GLMS", &L::GLMS)
      .field("spawnMax", &L::spawnMax)
      .field("spawnmin", &L::spawnmin)
      .field("WaveEnemySpawnerCheck", &L::WaveEnemySpawnerCheck)
      .field("OnscreenImage", &L::OnscreenImage)
      .field("OffScreenImage", &L::OffScreenImage)
      .field("parentOfIndicators", &L::parentOfIndicators)
      .field("cameraPPP", &L::cameraPPP)
      .field("controlCanvas", &L::controlCanvas)
      .field("LevelCompleteCoins", &L::LevelCompleteCoins)
      .field("LevelEnemyCounterText", &L::LevelEnemyCounterText)
      .field("enemystatecheck", &L::enemystatecheck)
      .operation("levelEnemyHit", &L::levelEnemyHit)
      .operation("LevelComplete", &L::LevelComplete)
      .operation("LevelFail", &L::LevelFail)
      .operation("LevelFailDeactivateController", &L::LevelFailDeactivateController);
}

void HuntingLevelScript::started() {
  if (player) {
    if (gameSpawners) {
      // The player is placed before being activated, so it does not appear at its old position
      // first.
      const engine::Transform& spawn = gameSpawners->transform();
      player->transform().setPositionAndRotation(spawn.position(), spawn.rotation());
    }
    player->setActive(true);
  }
  if (controlCanvas) controlCanvas->setActive(true);
  if (LevelEnemyCounterText) LevelEnemyCounterText->text = std::to_string(enemycount - 0);
  startSequence(spawnSequence());
  startSequence(countdown());
}

// Returns the next pause in whole seconds and may shorten the range for good as a side effect, so
// call it once per pause.
int HuntingLevelScript::nextSpawnPause() {
  // Once half the targets are out, the rest come faster.
  if (!WaveEnemySpawnerCheck && enemystatecheck && enemycount > 0 && 2 * counter >= enemycount) {
    // Doubling counter avoids integer halving: of 7 targets, the change comes after the 4th spawn
    // (8 >= 7), not the 3rd (6).
    spawnMax -= spawnMaxSpeedUp();
    spawnmin -= spawnMinSpeedUp();
    // Clearing the flag makes this a one-time cut; otherwise the bounds would shrink at every
    // later pause.
    enemystatecheck = false;
  }
  // The random draw needs a non-empty range with its upper bound excluded. Bounds that meet or
  // cross give the minimum as a fixed pause.
  if (spawnMax <= spawnmin) return spawnmin;
  return world().random().range(spawnmin, spawnMax);
}

engine::Sequence HuntingLevelScript::spawnSequence() {
  while (true) {
    co_await engine::seconds(static_cast<double>(nextSpawnPause()));
    // A settled level spawns nothing more and leaves the rig as the result screen set it.
    if (settled()) co_return;
    if (player) player->setActive(true);
    // Tested after the wait, so one more pause passes after the last spawn before the sequence
    // ends.
    if (counter >= enemycount) co_return;
    spawnOne();
  }
}

void HuntingLevelScript::spawnOne() {
  if (brakkaEnemy.empty() || EnemySpawnpoint.empty()) {
    engine::log::error(sceneObject()->path() +
                       ": the level has no target templates or spawn points");
    // Marking every target as spawned ends the spawn loop on its next pass, so the error is logged
    // once and not after each pause.
    counter = enemycount;
    return;
  }
  engine::Random& random = world().random();
  const auto& original =
      brakkaEnemy[static_cast<std::size_t>(random.range(0, static_cast<int>(brakkaEnemy.size())))];
  const auto& point = EnemySpawnpoint[static_cast<std::size_t>(
      random.range(0, static_cast<int>(EnemySpawnpoint.size())))];
  // An empty slot is not counted, so the loop draws again after the next pause and the total is
  // still reached.
  if (!original || !point) return;
  const engine::Transform& model = original->transform();
  engine::SceneObject* enemy = world().instantiate(*original, &point->transform());
  // The copy hangs under the spawn point and takes the template's local pose, so a template at
  // local zero stands exactly on the point.
  enemy->transform().setLocalPosition(model.localPosition());
  enemy->transform().setLocalRotation(model.localRotation());
  if (auto* ai = enemy->getComponent<HuntingEnemyAI>()) ai->SetTarget1(player.get(), this);
  ++counter;
  if (auto* marker = enemy->getComponent<enemyNaviagtorScript>()) {
    engine::Transform* parent = parentOfIndicators ? &parentOfIndicators->transform() : nullptr;
    engine::SceneObject* on = OnscreenImage ? world().instantiate(*OnscreenImage, parent) : nullptr;
    engine::SceneObject* off =
        OffScreenImage ? world().instantiate(*OffScreenImage, parent) : nullptr;
    // The marker needs both images; with either one unset it gets no indicators.
    if (on && off) marker->setIndicators(on, off, cameraPPP.get());
  }
  // Activation comes last, once the target, level and markers have been handed over.
  enemy->setActive(true);
}

engine::Sequence HuntingLevelScript::countdown() {
  while (true) {
    co_await engine::seconds(kTickSeconds);
    // The clock stops with the outcome: it no longer runs on behind the result screen.
    if (settled()) co_return;
    // Zero is shown for one full tick before the loss: from 3 the text reads 2, 1, 0, and the
    // fourth tick fails the level.
    if (LevelTimer <= 0) {
      if (HuntingLevelHost* manager = host()) manager->LevelFailActivator();
      LevelFailDeactivateController();
      co_return;
    }
    --LevelTimer;
    if (timerText) timerText->text = std::to_string(LevelTimer);
  }
}

// Null when GLMS is unset or its object does not implement the interface, so callers must check.
HuntingLevelHost* HuntingLevelScript::host() const {
  return dynamic_cast<HuntingLevelHost*>(GLMS.object());
}

// Without a manager the level never counts as settled, and spawning and the clock run to their own
// ends.
bool HuntingLevelScript::settled() const {
  const HuntingLevelHost* manager = host();
  return manager && !manager->outcomeOpen();
}

void HuntingLevelScript::levelEnemyHit() {
  ++counter1;
  // Equality lets the win fire only on the kill that reaches the total, not on any later report.
  if (counter1 == enemycount) {
    LevelComplete();
    LevelFailDeactivateController();
  }
  if (LevelEnemyCounterText) LevelEnemyCounterText->text = std::to_string(enemycount - counter1);
}

void HuntingLevelScript::LevelComplete() {
  // Controls go off before the manager is told. The repeat call in levelEnemyHit() changes
  // nothing, as hiding twice is harmless.
  LevelFailDeactivateController();
  if (HuntingLevelHost* manager = host())
    manager->LevelCompleteActivator(player.get(), LevelCompleteCoins, enemycount);
}

// Only informs the manager; the controls stay on unless LevelFailDeactivateController() is called
// too, as countdown() does.
void HuntingLevelScript::LevelFail() {
  if (HuntingLevelHost* manager = host()) manager->LevelFailActivator();
}

void HuntingLevelScript::LevelFailDeactivateController() {
  if (controlCanvas) controlCanvas->setActive(false);
}
