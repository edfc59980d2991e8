/*
 * Passes a conversation to the base runner with an end callback that reports back to the stored
 * scene manager.
 */
#include "game/intro/Korvane_DialogCreatorObjScript.h"

#include "engine/core/TypeInfo.h"
#include "game/intro/ConversationEndListener.h"

KORVANE_REGISTER(Korvane_DialogCreatorObjScript)

void Korvane_DialogCreatorObjScript::describe(engine::TypeInfo<Korvane_DialogCreatorObjScript>& t) {
  t.base<ConversationRunner>().field("GSM", &Korvane_DialogCreatorObjScript::GSM);
}

void Korvane_DialogCreatorObjScript::StartConversation(
    std::vector<MessageClass> MCt, const engine::Ref<Korvane_GameSceneManagerScript>& GSMt) {
  // Set before the conversation begins, because the callback reads GSM when it fires, not when it
  // is created.
  GSM = GSMt;
  beginConversation(std::move(MCt), [this] {
    if (auto* manager = dynamic_cast<ConversationEndListener*>(GSM.object()))
      manager->activatePlayButton();
  });
}
