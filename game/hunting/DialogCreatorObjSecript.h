#pragma once
// The hunting briefing's conversation runner: the game's one conversation runner, telling its
// GameSceneManager (activatePlayButton) when the conversation has ended.
#include <vector>

#include "game/intro/ConversationRunner.h"

class GameSceneManager;

class DialogCreatorObjSecript : public ConversationRunner {
 public:
  static void describe(engine::TypeInfo<DialogCreatorObjSecript>& t);

  engine::Ref<GameSceneManager> GSM;  // told when the conversation has ended

  // Keeps the conversation and the manager and starts typing (nothing while hidden).
  void StartConversation(std::vector<MessageClass> MCt, const engine::Ref<GameSceneManager>& GSMt);
};
