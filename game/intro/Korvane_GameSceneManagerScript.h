#pragma once
// The intro scene's manager: 1 s after it is created it starts the first conversation of
// MC1 on its runner; the skip control switches the runner off and hides it (which stops the
// conversation); Play() resumes every cutscene player; when the conversation has ended the
// manager and the runner are removed, each 1 s later.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/intro/ConversationEndListener.h"
#include "game/intro/MessageClass.h"

namespace engine {
template <class T>
class TypeInfo;
class CutscenePlayer;
}  // namespace engine
class Korvane_DialogCreatorObjScript;

class Korvane_GameSceneManagerScript : public engine::Behaviour, public ConversationEndListener {
 public:
  static constexpr double kStartDelaySeconds = 1;
  static constexpr double kRemoveDelaySeconds = 1;

  static void describe(engine::TypeInfo<Korvane_GameSceneManagerScript>& t);

  std::vector<engine::Ref<engine::CutscenePlayer>> playableDirectors;
  std::vector<MessageClassList> MC1;  // the conversations; the intro plays the first
  engine::Ref<Korvane_DialogCreatorObjScript> DCOS;

  void SkipButtonEvent();
  void Play();
  // Called by the runner when the conversation has ended.
  void activatePlayButton() override;

 protected:
  void created() override;

 private:
  engine::Sequence introStart();
};
