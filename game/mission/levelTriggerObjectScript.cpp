/*
 * Runs a stage from spawning its enemies to reporting it cleared. TriggerInitializer stores its
 * inputs, spawns the enemies and starts a timed sequence, which gives markers to those in
 * EnemySpawn still alive after the delay. Kills arrive through TriggerObjectEnemyKilled, which
 * counts them against the spawn slots and, on reaching that number, sets ended_, destroys the
 * copies and calls the level. The sequence and the kill path meet through ended_, EnemySpawn and
 * copies_: what the sequence creates, the kill path removes.
 */
#include "game/mission/levelTriggerObjectScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyHealthAnalyzerScript.h"
#include "game/mission/LevelObjectScript.h"
#include "game/mission/PlayerControlSwitch.h"
#include "game/mission/StageHost.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "kits/ai/SoldierAI.h"
#include "kits/ai/WaypointFollower.h"

void CoverAgentsConfigrationClass::describe(engine::TypeInfo<CoverAgentsConfigrationClass>& t) {
  t.field("spawnPoint", &CoverAgentsConfigrationClass::spawnPoint)
      .field("AIWpointsObject", &CoverAgentsConfigrationClass::AIWpointsObject);
}

KORVANE_REGISTER(CoverAgentsConfigrationClass)
KORVANE_REGISTER(levelTriggerObjectScript)

namespace {
// Where the objective dialog sits in the indicator container, and its size.
constexpr glm::vec3 kDialogPosition{0, 132.4f, 0};
constexpr glm::vec3 kDialogScale{1.3f, 1.3f, 1.3f};

// A marker with no children, or whose first child has no Text, is left as it is, so templates
// without a label also work.
void setFirstChildText(engine::SceneObject& marker, const std::string& label) {
  if (marker.transform().childCount() == 0) return;
  if (auto* text = marker.transform().child(0)->sceneObject()->getComponent<engine::ui::Text>())
    text->text = label;
}
}  // namespace

void levelTriggerObjectScript::describe(engine::TypeInfo<levelTriggerObjectScript>& t) {
  t.field("LevelEnemy", &levelTriggerObjectScript::LevelEnemy)
      .field("levelEnemyCount", &levelTriggerObjectScript::levelEnemyCount)
      .field("TriggerObjText", &levelTriggerObjectScript::TriggerObjText)
      .field("TriggerPointerText", &levelTriggerObjectScript::TriggerPointerText)
      .field("TriggerObjectiveText", &levelTriggerObjectScript::TriggerObjectiveText)
      .field("OnScreenEnemyIndecators", &levelTriggerObjectScript::OnScreenEnemyIndecators)
      .field("OffScreenEnemyIndecators", &levelTriggerObjectScript::OffScreenEnemyIndecators)
      .field("parentOfIndicators", &levelTriggerObjectScript::parentOfIndicators)
      .field("LOS", &levelTriggerObjectScript::LOS)
      .field("FLS", &levelTriggerObjectScript::FLS)
      .field("PlayerTarget", &levelTriggerObjectScript::PlayerTarget)
      .field("EnemySpawn", &levelTriggerObjectScript::EnemySpawn)
      .field("EnemyCounter", &levelTriggerObjectScript::EnemyCounter)
      .field("CoverAgentSetupObj", &levelTriggerObjectScript::CoverAgentSetupObj)
      .operation("TriggerObjectEnemyKilled", &levelTriggerObjectScript::TriggerObjectEnemyKilled)
      .operation("EnemyNavigationSystemTrigger",
                 &levelTriggerObjectScript::EnemyNavigationSystemTrigger)
      .operation("indicatorDeactive", &levelTriggerObjectScript::indicatorDeactive);
}

// The three inputs are stored first because spawning reads all of them, and the sequence starts
// last because it walks EnemySpawn. The kill count, ended_ and EnemySpawn are not reset here, so a
// second call on the same stage would build on the first one's values.
void levelTriggerObjectScript::TriggerInitializer(
    const std::vector<engine::Ref<engine::SceneObject>>& LevelEnemyT,
    const engine::Ref<ForestLevelScript>& FLST, engine::SceneObject* PlayerTargetT) {
  LevelEnemy = LevelEnemyT;
  FLS = FLST;
  PlayerTarget = PlayerTargetT;
  showObjectiveDialog();
  spawnEnemies();
  startSequence(markerSequence());
}

// Null when FLS is unset or its object does not implement StageHost, so callers must check the
// result. The cast is made at run time because ForestLevelScript is only forward-declared here.
StageHost* levelTriggerObjectScript::host() const {
  return dynamic_cast<StageHost*>(FLS.object());
}

void levelTriggerObjectScript::showObjectiveDialog() {
  if (!LOS) return;
  engine::Transform* container = parentOfIndicators ? &parentOfIndicators->transform() : nullptr;
  engine::SceneObject* dialog = world().instantiate(*LOS->sceneObject(), container);
  dialog->transform().setLocalPosition(kDialogPosition);
  dialog->transform().setLocalScale(kDialogScale);
  dialog->setActive(true);
  copies_.emplace_back(dialog);
  if (auto* script = dialog->getComponent<LevelObjectScript>())
    script->ObjectiveDialogSetter(TriggerObjText);
}

void levelTriggerObjectScript::spawnEnemies() {
  if (LevelEnemy.empty()) {
    if (!CoverAgentSetupObj.empty())
      engine::log::error(sceneObject()->path() + ": no enemy templates to spawn from");
    return;
  }
  for (const CoverAgentsConfigrationClass& slot : CoverAgentSetupObj) {
    // Each slot draws separately, so one template may fill several slots and another none.
    const int pick = world().random().range(0, static_cast<int>(LevelEnemy.size()));
    const engine::Ref<engine::SceneObject>& templ = LevelEnemy[static_cast<std::size_t>(pick)];
    if (!templ || !slot.spawnPoint) {
      engine::log::error(sceneObject()->path() + ": a spawn slot or enemy template is missing");
      continue;
    }
    const engine::Transform& at = slot.spawnPoint->transform();
    engine::SceneObject* spawned = world().instantiate(*templ, at.position(), at.rotation());
    if (auto* analyzer = spawned->getComponent<EnemyHealthAnalyzerScript>())
      analyzer->EnemySetter(this, PlayerTarget.get());
    if (auto* follower = spawned->getComponent<kits::ai::WaypointFollower>();
        follower && slot.AIWpointsObject)
      follower->setWaypoints(slot.AIWpointsObject->Points);
    if (auto* soldier = spawned->getComponent<kits::ai::SoldierAI>()) {
      const StageHost* level = host();
      // Without a level the soldier holds fire, just as with the controls off. This is only the
      // starting value; setEnemiesHoldFire overwrites it later.
      soldier->HoldFire = !(level && level->controlsOn());
    }
    // Activation comes last, after the player, waypoints and fire setting have been handed over.
    spawned->setActive(true);
    EnemySpawn.emplace_back(spawned);
  }
}

// An output is null when its template is unset, so callers must check both. The label goes into
// both copies, and each copy is recorded in copies_ so that removeCopies can destroy it when the
// stage ends.
void levelTriggerObjectScript::copyMarkers(const std::string& label, engine::SceneObject*& onScreen,
                                           engine::SceneObject*& offScreen) {
  engine::Transform* container = parentOfIndicators ? &parentOfIndicators->transform() : nullptr;
  onScreen =
      OnScreenEnemyIndecators ? world().instantiate(*OnScreenEnemyIndecators, container) : nullptr;
  offScreen = OffScreenEnemyIndecators ? world().instantiate(*OffScreenEnemyIndecators, container)
                                       : nullptr;
  if (onScreen) setFirstChildText(*onScreen, label);
  if (offScreen) setFirstChildText(*offScreen, label);
  if (onScreen) copies_.emplace_back(onScreen);
  if (offScreen) copies_.emplace_back(offScreen);
}

// Timed from the start of the stage: markers at 4 seconds, ammunition read-out at 4 + 3 = 7. A
// stage cleared before second 4 takes the early branch, which also reaches the read-out at second
// 7. Clearing it between the two does not stop the read-out.
engine::Sequence levelTriggerObjectScript::markerSequence() {
  co_await engine::seconds(kMarkerDelaySeconds);
  if (ended_) {
    // Cleared within the marker delay (the last stage stays shown): no markers to place.
    co_await engine::seconds(kAmmoDisplayDelaySeconds);
    if (PlayerTarget) player_controls::setAmmoDisplayEnabled(*PlayerTarget, true);
    co_return;
  }
  const StageHost* level = host();
  engine::Camera* camera = level ? level->GetPlayerCamera() : nullptr;
  for (const auto& spawned : EnemySpawn) {
    // Enemies may have died or been destroyed during the wait; those get no markers, and no copies
    // are made for them.
    if (!spawned) continue;
    auto* analyzer = spawned->getComponent<EnemyHealthAnalyzerScript>();
    auto* markers = spawned->getComponent<enemyNaviagtorScript>();
    if (!analyzer || !markers || analyzer->GetHealth() <= 0) continue;
    engine::SceneObject* onScreen = nullptr;
    engine::SceneObject* offScreen = nullptr;
    copyMarkers(kEnemyMarkerLabel, onScreen, offScreen);
    markers->setIndicators(onScreen, offScreen, camera);
    // Needed because setIndicators leaves the component disabled, and its update is what moves the
    // markers.
    markers->setEnabled(true);
  }
  // Written before the counter is shown, so it already accounts for kills made during the delay.
  writeCounter();
  if (EnemyCounter) {
    // The counter's parent is switched on if it has one, so that whatever surrounds the number
    // appears with it; otherwise just the text's own object.
    engine::Transform* counter = EnemyCounter->transform()->parent();
    (counter ? counter->sceneObject() : EnemyCounter->sceneObject())->setActive(true);
  }
  // The stage pointer: one more pair, labelled, laid out by its templates alone.
  engine::SceneObject* pointerOn = nullptr;
  engine::SceneObject* pointerOff = nullptr;
  copyMarkers(TriggerPointerText, pointerOn, pointerOff);
  // No tracker receives this pair, so it has to be switched on here, whereas setIndicators shows
  // the enemy pairs.
  if (pointerOn) pointerOn->setActive(true);
  if (pointerOff) pointerOff->setActive(true);

  co_await engine::seconds(kAmmoDisplayDelaySeconds);
  if (PlayerTarget) player_controls::setAmmoDisplayEnabled(*PlayerTarget, true);
}

void levelTriggerObjectScript::writeCounter() {
  if (!EnemyCounter) return;
  // With 5 enemies spawned and 2 dead this shows 3.
  EnemyCounter->text = std::to_string(static_cast<int>(EnemySpawn.size()) - levelEnemyCount);
}

void levelTriggerObjectScript::TriggerObjectEnemyKilled() {
  ++levelEnemyCount;
  writeCounter();
  const int slots = static_cast<int>(CoverAgentSetupObj.size());
  engine::log::info(sceneObject()->path() + ": enemies killed " + std::to_string(levelEnemyCount) +
                    " of " + std::to_string(slots));
  // With 5 slots, the first four kills return here and the fifth goes on. Once ended_ is set,
  // further deaths still raise the count and rewrite the counter but cannot advance the level
  // again.
  if (levelEnemyCount < slots || ended_) return;
  // Set before the level is called, so a kill reported from inside NextLevelTrigger returns early.
  ended_ = true;
  removeCopies();
  if (StageHost* level = host()) level->NextLevelTrigger();
}

void levelTriggerObjectScript::removeCopies() {
  // Copies already gone are skipped, and the list is emptied afterwards, so a repeated call does
  // nothing.
  for (const auto& copy : copies_)
    if (copy) world().destroy(copy.get());
  copies_.clear();
}

void levelTriggerObjectScript::EnemyNavigationSystemTrigger() {
  for (const auto& spawned : EnemySpawn) {
    if (!spawned) continue;
    auto* analyzer = spawned->getComponent<EnemyHealthAnalyzerScript>();
    auto* markers = spawned->getComponent<enemyNaviagtorScript>();
    if (!analyzer || !markers || analyzer->GetHealth() <= 0) continue;
    markers->DeActivateIndicators();
    // Hiding alone would not last: while enabled, the tracker's update can show one of the markers
    // again.
    markers->setEnabled(false);
  }
}

void levelTriggerObjectScript::indicatorDeactive() {
  if (TriggerObjectiveText) TriggerObjectiveText->setActive(false);
}

void levelTriggerObjectScript::setEnemiesActive(bool active) {
  for (const auto& spawned : EnemySpawn)
    if (spawned) spawned->setActive(active);
}

void levelTriggerObjectScript::setEnemiesHoldFire(bool hold) {
  // Enemies that are gone or have no SoldierAI are skipped.
  for (const auto& spawned : EnemySpawn)
    if (auto* soldier = spawned ? spawned->getComponent<kits::ai::SoldierAI>() : nullptr)
      soldier->HoldFire = hold;
}
