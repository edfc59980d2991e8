#pragma once
// The hunting level's intro (one per gameplay scene): shows "LEVEL n" and the level's
// scenery, shows the skip button after 2 s and 4 s later types the level's briefing (sniper
// level i: dialog i; assault level i: dialog i + 6). When the briefing ends the play button
// replaces the skip button; play starts the figure's jump, whose end starts the drop; skip
// starts the drop at once. The drop shows the parachute at the level's drop point heading
// for its landing point and hides the aeroplane; the landing starts the level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/hunting/ParachuteLandingListener.h"
#include "game/intro/ConversationEndListener.h"
#include "game/intro/MessageClass.h"
class DialogCreatorObjSecript;
class gameLevelManagerScript;

class GameSceneManager : public engine::Behaviour,
                         public ConversationEndListener,
                         public ParachuteLandingListener {
 public:
  static constexpr double kSkipAfter = 2;
  static constexpr double kDialogAfter = 4;
  static constexpr int kAssaultDialogOffset = 6;
  static constexpr const char* kJumpParameter = "complete";

  static void describe(engine::TypeInfo<GameSceneManager>& t);

  engine::Ref<engine::SceneObject> parashoot;
  engine::Ref<engine::SceneObject> AeroPlane;
  std::vector<engine::Ref<engine::SceneObject>> gameSpawners;
  std::vector<engine::Ref<engine::SceneObject>> gameGoals;
  engine::Ref<engine::SceneObject> SkipButton;
  engine::Ref<engine::SceneObject> PlayButton;
  engine::Ref<engine::SceneObject> ScenePlayer;
  std::vector<engine::Ref<engine::SceneObject>> LevelScenery;
  std::vector<MessageClassList> MC1;
  engine::Ref<DialogCreatorObjSecript> DCOS;
  engine::Ref<gameLevelManagerScript> GLMS;
  engine::Ref<engine::ui::Text> LevelText;

  // The briefing of a level: its index in MC1 for a mode.
  static int dialogIndex(int mode, int level);

  void SkipButtonEvent();
  void PlayButtonEvent();
  void activatePlayButton() override;
  void StartJump();
  void StartParashoot();
  void parachootReached() override;
  engine::Sequence briefing();

 protected:
  void created() override;

 private:
  void stopDialog();
};
