/*
 * Follows a hunting level by polling it and writes what changed as time-stamped lines. Each
 * observe() call looks for the level manager until it has one, then compares the level's counters
 * and the player's health with the values kept from earlier calls. Once an end is recorded, only
 * queued notes are still written.
 */
#include "app/autoplay/HuntWatch.h"

#include <cstdio>
#include <ostream>

#include "app/autoplay/Decimals.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hunting/GameSceneManager.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

namespace app::autoplay {
namespace {

std::string stamped(double time, const std::string& text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%8.2f] ", time);
  return stamp + text;
}

bool shown(const engine::Ref<engine::SceneObject>& object) {
  return object && object->activeInHierarchy();
}

}  // namespace

HuntWatch::HuntWatch(engine::World& world, std::ostream& out) : world_(world), out_(out) {}

void HuntWatch::line(const std::string& text) {
  out_ << stamped(world_.time(), text) << '\n';
}

void HuntWatch::note(const std::string& text) {
  notes_.push_back(stamped(world_.time(), text));
}

bool HuntWatch::observe() {
  if (!manager_) manager_ = world_.findObjectOfType<gameLevelManagerScript>(true);
  gameLevelManagerScript* m = manager_.get();
  if (m && end_ == HuntEnd::Running) {
    watchIntro();
    if (HuntingLevelScript* level = m->chosenLevel()) {
      watchLevel(*level);
      watchHealth(*level);
    }
    // Checked after the level's counters, so a last kill seen in this same call is written ahead
    // of the ending.
    if (shown(m->LevelComplete)) {
      end_ = HuntEnd::Complete;
      if (m->LevelCompleteCoinsText) counts_.coins = m->LevelCompleteCoinsText->text;
      line("level complete: coins " + counts_.coins);
    } else if (shown(m->LevelFail)) {
      end_ = HuntEnd::Failed;
      line("level failed");
    }
  }
  // Notes keep the time at which they were queued, so their stamps can be earlier than those of
  // the lines just written.
  for (const std::string& n : notes_) out_ << n << '\n';
  notes_.clear();
  return m != nullptr;
}

void HuntWatch::watchIntro() {
  if (skipped_) return;
  auto* intro = world_.findObjectOfType<GameSceneManager>(true);
  if (!intro || !shown(intro->SkipButton)) return;
  // The player taps skip as soon as it shows.
  if (auto* button = intro->SkipButton->getComponent<engine::ui::Button>()) {
    // Set only once a button was found; until then the next call tries again.
    skipped_ = true;
    line("intro: skip tapped");
    button->click();
  }
}

void HuntWatch::watchLevel(HuntingLevelScript& level) {
  if (!shown(engine::Ref<engine::SceneObject>(level.sceneObject()))) return;
  if (!started_) {
    started_ = true;
    counts_.targets = level.enemycount;
    line("level started: " + std::to_string(level.enemycount) + " targets, " +
         std::to_string(level.LevelTimer) + " s on the countdown");
  }
  // Several targets can come out between two calls: with 2 written and the counter at 4, this
  // writes targets 3 and 4.
  for (; counts_.created < level.counter; ++counts_.created)
    line("target " + std::to_string(counts_.created + 1) + " out");
  // The countdown runs on after the last kill; the time left is read until then.
  if (counts_.killed < level.enemycount) counts_.timeLeft = level.LevelTimer;
  // Runs after the time is read, so the call that finds the last kill still records the time left.
  for (; counts_.killed < level.counter1; ++counts_.killed)
    line("target killed " + std::to_string(counts_.killed + 1) + "/" +
         std::to_string(level.enemycount));
}

void HuntWatch::watchHealth(HuntingLevelScript& level) {
  if (!level.player) return;
  float now = -1;
  if (const auto* sniper = level.player->getComponent<playerDamageHandlerScript>())
    now = sniper->health;
  else if (const auto* fp = level.player->getComponent<kits::fp::vp_PlayerDamageHandler>())
    now = fp->CurrentHealth;
  else
    return;
  // A fall from 80 to 65.5 adds 14.5 to the damage, and several hits between two calls show as
  // one. A rise writes nothing and becomes the new base.
  if (lastHealth_ >= 0 && now < lastHealth_) {
    counts_.damageTaken += lastHealth_ - now;
    line("hit taken: " + oneDecimal(lastHealth_ - now) + " (health " + oneDecimal(now) + ")");
  }
  lastHealth_ = now;
  counts_.health = now;
}

}  // namespace app::autoplay
