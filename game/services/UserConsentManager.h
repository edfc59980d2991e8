#pragma once
// The consent screen. In the first scene of the build order it asks a new player once for
// consent to personalised advertising (the terms panel), remembers the answer under
// "userConsent" and "TermsShown", starts the advertising wrapper with it and passes on to
// the next scene: a returning player sees the first scene for 1.5 s, a new one answers and
// then waits 1.5 s. In any later scene it only offers the privacy button, which shows the
// panel again; an answer there is stored but neither restarts the advertising nor loads a
// scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class UserConsentManager : public engine::Behaviour {
 public:
  static constexpr const char* kTermsShownKey = "TermsShown";
  static constexpr const char* kConsentKey = "userConsent";
  static constexpr double kPassOnDelaySeconds = 0.5;
  static constexpr double kLoadDelaySeconds = 1;

  static void describe(engine::TypeInfo<UserConsentManager>& t);

  engine::Ref<engine::SceneObject> TermsPanel;     // the consent panel with yes and no
  engine::Ref<engine::SceneObject> PrivacyButton;  // shows the panel again in later scenes
  engine::Ref<engine::SceneObject> Background;     // the first scene's backdrop

  // The panel's buttons: store the answer, hide the panel and, in the first scene, pass on.
  void OnClickYes();
  void OnClickNo();
  // Starts the advertising wrapper with the consent, then Loading() 1 s later.
  void LoadNextScene();
  // Loads the scene after this one in build order.
  void Loading();

 protected:
  void started() override;

 private:
  void answer(bool consent);
  static bool inFirstScene();
};
