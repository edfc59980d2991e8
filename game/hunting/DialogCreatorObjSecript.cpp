/*
 * Adds to the shared conversation runner an end callback that reports back to the manager given at
 * the start.
 */
#include "game/hunting/DialogCreatorObjSecript.h"

#include <utility>

#include "game/hunting/GameSceneManager.h"

KORVANE_REGISTER(DialogCreatorObjSecript)

void DialogCreatorObjSecript::describe(engine::TypeInfo<DialogCreatorObjSecript>& t) {
  t.base<ConversationRunner>().field("GSM", &DialogCreatorObjSecript::GSM);
}

void DialogCreatorObjSecript::StartConversation(std::vector<MessageClass> MCt,
                                                GameSceneManager* GSMt) {
  GSM = GSMt;
  // GSM is read when the conversation ends, and a null one is skipped.
  beginConversation(std::move(MCt), [this] {
    if (GSM) GSM->activatePlayButton();
  });
}
