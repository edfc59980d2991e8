/*
 * Shows the result of a hit above an enemy. LaunchText first copies the next text template, fills
 * in the number and starts its rise, then sets and shows the health bar and starts the sequence
 * that hides it. The text copies remove themselves, while the one bar is reused.
 */
#include "game/combat/EnemyCanvasControllerScript.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/io/NumberText.h"
#include "engine/ui/Text.h"
#include "kits/tween/HeightTween.h"

void EnemyCanvasControllerScript::describe(engine::TypeInfo<EnemyCanvasControllerScript>& t) {
  t.field("HitText", &EnemyCanvasControllerScript::HitText)
      .field("HealthBar", &EnemyCanvasControllerScript::HealthBar)
      .field("count", &EnemyCanvasControllerScript::count)
      .operation("StartDeactive", &EnemyCanvasControllerScript::StartDeactive);
}

KORVANE_REGISTER(EnemyCanvasControllerScript)

std::string EnemyCanvasControllerScript::damageText(float damage) {
  // Up to seven significant digits, no exponent for everyday amounts, no trailing zeros.
  char buffer[32];
  const auto result =
      engine::toChars(buffer, buffer + sizeof buffer, damage, std::chars_format::general, 7);
  // The end comes from result.ptr, so the buffer needs no terminator.
  return std::string(buffer, result.ptr);
}

void EnemyCanvasControllerScript::LaunchText(float damage, engine::SceneObject* target,
                                             float HealthPer) {
  launchFloatingText(damage, target);
  if (!HealthBar) return;
  HealthBar->setFillAmount(HealthPer);
  engine::SceneObject& bar = *HealthBar->sceneObject();
  if (target) bar.transform().lookAt(target->transform().position());
  bar.setActive(true);
  StartDeactive();
}

void EnemyCanvasControllerScript::launchFloatingText(float damage, engine::SceneObject* target) {
  if (HitText.empty()) return;
  // Wraps round after the last template and also corrects an out-of-range stored count: with three
  // templates, 3 becomes 0.
  if (count >= static_cast<int>(HitText.size()) || count < 0) count = 0;
  engine::SceneObject* source = HitText[static_cast<std::size_t>(count)].get();
  engine::SceneObject* first = HitText.front().get();
  ++count;
  // count has already moved on, so an empty slot costs one text and the next call tries the
  // following template.
  if (!source) return;

  // Created under its template with the template's local pose, then moved under the
  // texts' container keeping where it is in the world.
  engine::Transform& sourcePose = source->transform();
  engine::SceneObject* copy = world().instantiate(*source, &sourcePose);
  copy->transform().setLocalPosition(sourcePose.localPosition());
  copy->transform().setLocalRotation(sourcePose.localRotation());
  copy->transform().setLocalScale(sourcePose.localScale());
  copy->transform().setParent(first ? first->transform().parent() : sourcePose.parent(), true);

  if (auto* text = copy->getComponentInChildren<engine::ui::Text>(true))
    text->text = damageText(damage);
  // Comes after the change of parent, which may rewrite the local scale to keep the world size.
  copy->transform().setLocalScale({1, 1, 1});
  if (target) copy->transform().lookAt(target->transform().position());
  copy->setActive(true);
  world().destroy(copy, kTextLifetime);
  // The rise takes 1 s of the 1.5 s lifetime, so the number rests at the top for the last half
  // second.
  kits::tween::HeightTween::moveY(*copy, copy->transform().position().y + kTextRise,
                                  kTextRiseSeconds);
}

void EnemyCanvasControllerScript::StartDeactive() {
  startSequence(hideBarLater());
}

engine::Sequence EnemyCanvasControllerScript::hideBarLater() {
  co_await engine::seconds(kBarSeconds);
  // Checked again because the bar may have gone during the wait.
  if (HealthBar) HealthBar->sceneObject()->setActive(false);
}
