#pragma once
// The Mission intro's conversation runner: types out one conversation (ConversationRunner)
// and then calls activatePlayButton() on the intro's scene manager.
#include <vector>

#include "game/intro/ConversationRunner.h"

class Korvane_GameSceneManagerScript;

class Korvane_DialogCreatorObjScript : public ConversationRunner {
 public:
  static void describe(engine::TypeInfo<Korvane_DialogCreatorObjScript>& t);

  engine::Ref<Korvane_GameSceneManagerScript> GSM;  // told when the conversation has ended

  // Keeps the conversation and the manager and starts typing (nothing while hidden).
  void StartConversation(std::vector<MessageClass> MCt,
                         const engine::Ref<Korvane_GameSceneManagerScript>& GSMt);
};
