/*
 * Takes the player from the first scene to the next in timed steps. The consent reaches
 * MediationSettings::userConsent either from the store in started or from a button through answer,
 * and LoadNextScene reads it there when the first timer fires. The strings given to invoke are
 * operation names registered in describe, so keep the two in step when renaming a method.
 */
#include "game/services/UserConsentManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/services/MediationSettings.h"

KORVANE_REGISTER(UserConsentManager)

namespace {
using engine::show;

void logConsent() {
  engine::log::info(std::string("consent: user consent ") +
                    (MediationSettings::userConsent ? "true" : "false"));
}
}  // namespace

void UserConsentManager::describe(engine::TypeInfo<UserConsentManager>& t) {
  using M = UserConsentManager;
  t.field("TermsPanel", &M::TermsPanel)
      .field("PrivacyButton", &M::PrivacyButton)
      .field("Background", &M::Background)
      .operation("OnClickYes", &M::OnClickYes)
      .operation("OnClickNo", &M::OnClickNo)
      .operation("LoadNextScene", &M::LoadNextScene)
      .operation("Loading", &M::Loading);
}

bool UserConsentManager::inFirstScene() {
  return engine::Scenes::activeSceneBuildIndex() == 0;
}

void UserConsentManager::started() {
  if (!inFirstScene()) {
    show(Background, false);
    show(PrivacyButton, true);
    return;
  }
  // Nothing is scheduled on this path: the scene waits until OnClickYes or OnClickNo calls answer.
  if (engine::Prefs::getInt(kTermsShownKey) == 0) {
    show(TermsPanel, true);
    return;
  }
  MediationSettings::userConsent = engine::Prefs::getInt(kConsentKey) != 0;
  logConsent();
  invoke("LoadNextScene", kPassOnDelaySeconds);
}

void UserConsentManager::OnClickYes() {
  answer(true);
}

void UserConsentManager::OnClickNo() {
  answer(false);
}

void UserConsentManager::answer(bool consent) {
  engine::Prefs::setInt(kConsentKey, consent ? 1 : 0);
  engine::Prefs::setInt(kTermsShownKey, 1);
  MediationSettings::userConsent = consent;
  logConsent();
  show(TermsPanel, false);
  // Passing on takes 0.5 s here plus 1 s in LoadNextScene, 1.5 s in all. In a later scene the
  // answer ends with the panel hidden.
  if (inFirstScene()) invoke("LoadNextScene", kPassOnDelaySeconds);
}

void UserConsentManager::LoadNextScene() {
  AdvertisingWrapper::start(MediationSettings::userConsent);
  invoke("Loading", kLoadDelaySeconds);
}

void UserConsentManager::Loading() {
  engine::Scenes::loadScene(engine::Scenes::activeSceneBuildIndex() + 1);
}
