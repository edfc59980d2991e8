/*
 * Passes a briefing to the shared conversation runner with a callback for its end.
 */
#include "game/hunting/DialogCreatorObjSecript.h"

#include <utility>

#include "game/intro/ConversationEndListener.h"

KORVANE_REGISTER(DialogCreatorObjSecript)

void DialogCreatorObjSecript::describe(engine::TypeInfo<DialogCreatorObjSecript>& t) {
  t.base<ConversationRunner>().field("GSM", &DialogCreatorObjSecript::GSM);
}

void DialogCreatorObjSecript::StartConversation(std::vector<MessageClass> MCt,
                                                const engine::Ref<GameSceneManager>& GSMt) {
  // Stored first because the callback reads this field when the conversation ends; if the cast
  // then yields null, nobody is told.
  GSM = GSMt;
  beginConversation(std::move(MCt), [this] {
    if (auto* manager = dynamic_cast<ConversationEndListener*>(GSM.object()))
      manager->activatePlayButton();
  });
}
