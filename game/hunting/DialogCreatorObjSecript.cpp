#include "game/hunting/DialogCreatorObjSecript.h"

#include "engine/core/GameObject.h"
#include "game/hunting/GameSceneManager.h"

KORVANE_REGISTER(DialogCreatorObjSecript)

void DialogCreatorObjSecript::describe(engine::TypeInfo<DialogCreatorObjSecript>& t) {
  t.field("GSM", &DialogCreatorObjSecript::GSM).base<ConversationRunner>();
}

void DialogCreatorObjSecript::StartConversation(const MessageClassList& MCt,
                                                GameSceneManager* GSMt) {
  GSM = GSMt;
  if (!isActiveAndEnabled()) return;
  begin(MCt.MC1);
}

void DialogCreatorObjSecript::conversationEnded() {
  if (GSM) GSM->activatePlayButton();
}
