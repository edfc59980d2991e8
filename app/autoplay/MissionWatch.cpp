/*
 * Turns the state of a running mission into time-stamped transcript lines and running counts by
 * comparing each frame with what was seen before. observe is to be called after every frame: it
 * looks at stages, player, score counters, enemies and panels in turn, and each part writes a line
 * only for what has changed. Once a panel has set the end, the counts and tally stand still for
 * the caller to read.
 */
#include "app/autoplay/MissionWatch.h"

#include <cstdio>
#include <ostream>

#include "app/autoplay/Decimals.h"
#include "app/autoplay/DisplayNames.h"
#include "engine/core/World.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/Korvane_GameLevelCompleteScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

namespace app::autoplay {
namespace {

using Score = Korvane_GameScoreManagerScript;

// An empty reference counts as not shown, and so does an object whose parent is inactive.
bool shown(const engine::Ref<engine::SceneObject>& object) {
  return object && object->activeInHierarchy();
}

}  // namespace

// The score counters are static and not tied to this watch, so their values at construction serve
// as the zero point: 12 head shots then and 15 now mean 3 in this mission. The watch therefore has
// to be made before play begins.
MissionWatch::MissionWatch(engine::World& world, std::ostream& out)
    : world_(world),
      out_(out),
      headShootAtStart_(Score::HeadShoot),
      bodyShotAtStart_(Score::BodyShot),
      orbsAtStart_(Score::OrbsCollected),
      bulletsAtStart_(Score::BulletsFired) {}

namespace {
std::string stamped(double time, const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%8.2f] ", time);
  return stamp + text;
}
}  // namespace

void MissionWatch::line(const std::string& text) {
  out_ << stamped(world_.time(), text) << '\n';
}

void MissionWatch::note(const std::string& text) {
  // The stamp is taken now, but the text waits for the next observe, so a note keeps the time at
  // which it was made even if it is written a frame later.
  notes_.push_back(stamped(world_.time(), text));
}

ForestLevelManagerScript* MissionWatch::manager() {
  // The search runs only while no manager is held; after that the reference is reused from frame
  // to frame.
  if (!manager_) manager_ = world_.findObjectOfType<ForestLevelManagerScript>(true);
  return manager_.get();
}

bool MissionWatch::observe() {
  ForestLevelManagerScript* m = manager();
  if (m && end_ == MissionEnd::Running) {
    watchStages(*m);
    watchPlayer(*m);
    watchCounters();
    watchEnemies(*m);
    // The panels come last so that hits and kills of the final frame are still counted before the
    // end is set.
    watchPanels(*m);
  }
  // Notes are written even after the mission has ended, and follow the lines observed in the same
  // call.
  for (const std::string& n : notes_) out_ << n << '\n';
  notes_.clear();
  return m != nullptr;
}

void MissionWatch::watchStages(ForestLevelManagerScript& m) {
  ForestLevelScript* level = m.currentLevel();
  if (!level) return;
  const int stages = static_cast<int>(level->LevelTriggers.size());
  // Catches up one stage at a time: if the counter went from 1 to 3 between two looks, stages 2
  // and 3 each get their line. The size of the list caps it.
  while (stagesSeen_ < level->LevelTriggerCounter && stagesSeen_ < stages) {
    ++stagesSeen_;
    ++counts_.stagesStarted;
    std::string text = "stage " + std::to_string(stagesSeen_) + "/" + std::to_string(stages);
    // Stages are numbered from 1 in the transcript, so stage 1 is entry 0.
    const auto& stageObject = level->LevelTriggers[static_cast<std::size_t>(stagesSeen_ - 1)];
    if (const auto* stage =
            stageObject ? stageObject->getComponent<levelTriggerObjectScript>() : nullptr) {
      text += ": " + stage->TriggerObjText + " (" +
              std::to_string(stage->CoverAgentSetupObj.size()) + " to kill)";
    }
    line(text);
  }
}

void MissionWatch::watchPlayer(ForestLevelManagerScript& m) {
  ForestLevelScript* level = m.currentLevel();
  if (!level || !level->PlayerObject) return;
  engine::SceneObject& player = *level->PlayerObject;

  const bool controls = shown(level->PlayerController);
  if (controls != controlsShown_) {
    controlsShown_ = controls;
    line(controls ? "touch controls on" : "touch controls off");
  }

  if (auto* hub = player.getComponent<kits::fp::vp_FPPlayerEventHandler>()) {
    const int slot = hub->CurrentWeaponIndex();
    if (slot != weaponSlot_) {
      weaponSlot_ = slot;
      const kits::fp::vp_FPWeapon* weapon = hub->CurrentWeapon();
      if (weapon)
        line("weapon " + std::to_string(slot) + ": " + weaponShown(slot, *weapon->sceneObject()));
    }
  }

  if (auto* health = player.getComponent<kits::fp::vp_PlayerDamageHandler>()) {
    const float now = health->CurrentHealth;
    // A negative last health means that there is no reading yet, so the first one is not taken for
    // a hit. A drop from 100 to 88.5 adds 11.5 to the damage; a rise adds nothing but becomes the
    // new level to compare with.
    if (lastHealth_ >= 0 && now < lastHealth_) {
      counts_.damageTaken += lastHealth_ - now;
      line("hit taken: " + oneDecimal(lastHealth_ - now) + " (health " + oneDecimal(now) + ")");
    }
    lastHealth_ = now;
    counts_.health = now;
  }
}

void MissionWatch::watchCounters() {
  const int heads = Score::HeadShoot - headShootAtStart_;
  const int bodies = Score::BodyShot - bodyShotAtStart_;
  const int orbs = Score::OrbsCollected - orbsAtStart_;
  for (; counts_.headShots < heads; ++counts_.headShots)
    line("head shot " + std::to_string(counts_.headShots + 1));
  for (; counts_.bodyShots < bodies; ++counts_.bodyShots)
    line("body shot " + std::to_string(counts_.bodyShots + 1));
  for (; counts_.orbs < orbs; ++counts_.orbs)
    line("orb picked up " + std::to_string(counts_.orbs + 1));
  counts_.shotsFired = Score::BulletsFired - bulletsAtStart_;
}

void MissionWatch::watchEnemies(ForestLevelManagerScript& m) {
  ForestLevelScript* level = m.currentLevel();
  if (!level) return;
  // All stages are searched every frame, not just the current one, so a late death in an earlier
  // stage is still counted.
  for (const auto& stageObject : level->LevelTriggers) {
    const auto* stage =
        stageObject ? stageObject->getComponent<levelTriggerObjectScript>() : nullptr;
    if (!stage) continue;
    for (const auto& enemy : stage->EnemySpawn) {
      if (!enemy) continue;
      const auto* health = enemy->getComponent<kits::ai::CharacterHealth>();
      if (!health || health->isAlive()) continue;
      bool known = false;
      // A dead enemy can stay in the scene for many frames; the list of those already counted
      // keeps it from being counted again.
      for (const auto& d : dead_) known = known || d.get() == enemy.get();
      if (known) continue;
      dead_.emplace_back(enemy.get());
      ++counts_.kills;
      line("kill " + std::to_string(counts_.kills) + ": " + soldierShown(enemy->name));
    }
  }
}

void MissionWatch::watchPanels(ForestLevelManagerScript& m) {
  if (shown(m.LevelComplete)) {
    end_ = MissionEnd::Complete;
    // The tally is read first because the line below prints its reward.
    readTally(m);
    line("level complete: reward " + std::to_string(tally_.reward));
  } else if (shown(m.LevelFail)) {
    end_ = MissionEnd::Failed;
    line("level failed");
  }
}

void MissionWatch::readTally(ForestLevelManagerScript& m) {
  const auto* panel = m.LevelComplete->getComponent<Korvane_GameLevelCompleteScript>();
  // Without the panel's script the tally keeps its previous values, and the level still counts as
  // complete.
  if (!panel) return;
  tally_.headShotGoal = panel->HeadShotToCollectTotal;
  tally_.orbGoal = panel->OrbsToCollectTotal;
  tally_.headShotsMet = shown(panel->HeadComplete);
  tally_.orbsMet = shown(panel->OrbsComplete);
  tally_.accuracyMet = shown(panel->AccuracyComplete);
  tally_.reward = panel->score;
  // The panel holds only the final score, so the base is worked back from it: one bonus comes off
  // for each of the head shot and orb goals that was met. Accuracy takes nothing off.
  tally_.base = panel->score - Korvane_GameLevelCompleteScript::kGoalBonus *
                                   ((tally_.headShotsMet ? 1 : 0) + (tally_.orbsMet ? 1 : 0));
}

}  // namespace app::autoplay
