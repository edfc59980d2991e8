#pragma once
// The hunting briefing's conversation runner: tells its GameSceneManager
// (activatePlayButton) when the conversation has ended.
#include "game/mission/ConversationRunner.h"

class GameSceneManager;

class DialogCreatorObjSecript : public ConversationRunner {
 public:
  static void describe(engine::TypeInfo<DialogCreatorObjSecript>& t);

  engine::Ref<GameSceneManager> GSM;

  // Does nothing while the runner is switched off or its object hidden.
  void StartConversation(const MessageClassList& MCt, GameSceneManager* GSMt);

 protected:
  void conversationEnded() override;
};
