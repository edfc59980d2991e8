/*
 * Reads the engine's named axes, buttons and keys each frame and writes them to the player's event
 * hub as wishes and activity changes. update() either clears the wishes, when play is paused or
 * input is not allowed, or runs the virtual steps in a fixed order and stores the smoothed look
 * last. The look history is the only state kept here between frames; clearWishes() empties it
 * together with the hub's wishes.
 */
#include "kits/fp/vp_FPInputReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeaponHandler.h"

namespace kits::fp {

void vp_FPInputReader::describe(engine::TypeInfo<vp_FPInputReader>& t) {
  using R = vp_FPInputReader;
  t.field("MouseLookSensitivity", &R::MouseLookSensitivity)
      .field("MouseLookSmoothSteps", &R::MouseLookSmoothSteps)
      .field("MouseLookSmoothWeight", &R::MouseLookSmoothWeight);
}

KORVANE_REGISTER(vp_FPInputReader)

namespace {
// Called with the button's held state every frame, so a start that is refused is asked for again
// as long as the button stays down.
void setActive(vp_Activity& activity, bool on) {
  if (on)
    activity.TryStart();
  else
    activity.TryStop();
}
}  // namespace

vp_FPPlayerEventHandler* vp_FPInputReader::FPPlayer() const {
  return sceneObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

bool vp_FPInputReader::TakeWeapon(int slot) {
  vp_FPPlayerEventHandler* player = FPPlayer();
  if (!player) return false;
  // The handler comes first because it ends a running reload before changing weapons, which the
  // hub's own SetWeapon does not do.
  if (auto* handler = player->getComponent<vp_FPWeaponHandler>()) return handler->SetWeapon(slot);
  return player->SetWeapon(slot);
}

bool vp_FPInputReader::GetButton(const std::string& name) const {
  return world().input().buttonHeld(name);
}

bool vp_FPInputReader::GetButtonDown(const std::string& name) const {
  return world().input().buttonPressed(name);
}

float vp_FPInputReader::GetAxis(const std::string& name) const {
  const float v = world().input().axis(name);
  // NaN is caught first because std::clamp would let it through.
  return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

void vp_FPInputReader::clearWishes() {
  // Without this, turns from before a pause would still be handed out after it.
  lookHistory_.clear();
  if (vp_FPPlayerEventHandler* player = FPPlayer()) {
    player->InputMoveVector = {0, 0};
    player->InputSmoothLook = {0, 0};
  }
}

void vp_FPInputReader::disabled() {
  clearWishes();
}

void vp_FPInputReader::update() {
  vp_FPPlayerEventHandler* player = FPPlayer();
  if (!player) return;
  // The steps below are skipped as well, so activities keep the state they had.
  if (player->Pause || !player->AllowGameplayInput) {
    clearWishes();
    return;
  }
  InputInteract(*player);
  InputMove(*player);
  InputRun(*player);
  InputJump(*player);
  InputCrouch(*player);
  InputAttack(*player);
  InputReload(*player);
  InputSetWeapon(*player);
  InputCamera(*player);
  InputCustom(*player);
  player->InputSmoothLook = smoothLook(GetRawLook());
}

void vp_FPInputReader::InputInteract(vp_FPPlayerEventHandler& player) {
  setActive(player.Interact, GetButton("Interact"));
}

void vp_FPInputReader::InputMove(vp_FPPlayerEventHandler& player) {
  player.InputMoveVector = {GetAxis("Horizontal"), GetAxis("Vertical")};
}

void vp_FPInputReader::InputRun(vp_FPPlayerEventHandler& player) {
  setActive(player.Run, GetButton("Run"));
}

void vp_FPInputReader::InputJump(vp_FPPlayerEventHandler& player) {
  setActive(player.Jump, GetButton("Jump"));
}

void vp_FPInputReader::InputCrouch(vp_FPPlayerEventHandler& player) {
  setActive(player.Crouch, GetButton("Crouch"));
}

void vp_FPInputReader::InputAttack(vp_FPPlayerEventHandler& player) {
  setActive(player.Attack, GetButton("Attack"));
}

void vp_FPInputReader::InputReload(vp_FPPlayerEventHandler& player) {
  // Asks on the press alone and never stops the reload here; the weapon's shooter or the weapon
  // handler ends it.
  if (GetButtonDown("Reload")) player.Reload.TryStart();
}

void vp_FPInputReader::InputSetWeapon(vp_FPPlayerEventHandler&) {
  // The lowest slot wins when several number keys are down, and the search ends there even if the
  // player lacks that slot.
  for (int slot = 1; slot <= 9; ++slot)
    if (world().input().keyDown(std::to_string(slot))) {
      TakeWeapon(slot);
      return;
    }
}

void vp_FPInputReader::InputCamera(vp_FPPlayerEventHandler& player) {
  setActive(player.Zoom, GetButton("Zoom"));
  if (GetButtonDown("Toggle3rdPerson")) player.CameraToggle3rdPerson.Send();
}

glm::vec2 vp_FPInputReader::GetRawLook() {
  return {GetAxis("Mouse X"), GetAxis("Mouse Y")};
}

glm::vec2 vp_FPInputReader::smoothLook(glm::vec2 raw) {
  // GetRawLook() can be overridden, and one bad value would spoil the sum for as long as it stayed
  // in the window.
  if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) raw = {0, 0};
  const std::size_t steps = static_cast<std::size_t>(std::max(1, MouseLookSmoothSteps));
  lookHistory_.push_front(raw);
  while (lookHistory_.size() > steps) lookHistory_.pop_back();
  // A weight of 0 leaves the newest frame alone to count; 1 gives a plain average over the window.
  const float decay = std::clamp(MouseLookSmoothWeight, 0.0f, 1.0f);
  // Weighed against the full window's weights even while the history is still short, so
  // that each frame's delta is handed out exactly once over the window: the view turns by
  // the whole input, never more, however the input is spread over frames.
  float weights = 0, w = 1;
  // With 3 steps and weight 0.5 the sum is 1.75, so a single delta of 7 is handed out as 4, 2 and
  // 1 over three frames.
  for (std::size_t i = 0; i < steps; ++i, w *= decay) weights += w;
  glm::vec2 sum{0, 0};
  w = 1;
  // The newest delta is at the front, so it gets the full weight.
  for (const glm::vec2& v : lookHistory_) {
    sum += v * w;
    w *= decay;
  }
  return sum / weights * MouseLookSensitivity;
}

}  // namespace kits::fp
