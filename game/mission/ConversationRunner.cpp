/*
 * Plays a conversation as a single coroutine. begin finds the audio source and copies the messages
 * into MC before it starts conversation, which clones a row template per message, fills it through
 * messageRowSetterScript and types the text into it. Both clips go through the same audio source,
 * and the derived manager's conversationEnded runs after the final pause.
 */
#include "game/mission/ConversationRunner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

KORVANE_REGISTER(MessageClass)
KORVANE_REGISTER(MessageClassList)
KORVANE_REGISTER(messageRowSetterScript)

void MessageClass::describe(engine::TypeInfo<MessageClass>& t) {
  t.field("Message", &MessageClass::Message)
      .field("name", &MessageClass::name)
      .field("MessageNumber", &MessageClass::MessageNumber);
}

void MessageClassList::describe(engine::TypeInfo<MessageClassList>& t) {
  t.field("MC1", &MessageClassList::MC1);
}

void messageRowSetterScript::describe(engine::TypeInfo<messageRowSetterScript>& t) {
  t.field("Name", &messageRowSetterScript::Name)
      .field("Message", &messageRowSetterScript::Message)
      .field("Character", &messageRowSetterScript::Character);
}

// Copies only sprite and colour, so the row's image keeps its other settings; if either image is
// missing, the template's portrait stays.
void messageRowSetterScript::setImage(const engine::ui::Image* character) {
  if (!Character || !character) return;
  Character->sprite = character->sprite;
  Character->color = character->color;
}

void ConversationRunner::describe(engine::TypeInfo<ConversationRunner>& t) {
  using R = ConversationRunner;
  t.field("RightMessageObj", &R::RightMessageObj)
      .field("LeftMessageObj", &R::LeftMessageObj)
      .field("contentToSetTo", &R::contentToSetTo)
      .field("MC", &R::MC)
      .field("char1", &R::char1)
      .field("char2", &R::char2)
      .field("AS", &R::AS)
      .field("Message", &R::Message)
      .field("Text", &R::Text);
}

void ConversationRunner::begin(const std::vector<MessageClass>& messages) {
  // Replaces an audio source set in the scene; if the object has none, play does nothing and the
  // typing goes on silently.
  AS = getComponent<engine::AudioSource>();
  MC = messages;
  startCoroutine(conversation());
}

void ConversationRunner::play(const std::string& clip) {
  if (AS && !clip.empty()) AS->playOneShot(clip);
}

engine::Coroutine ConversationRunner::conversation() {
  for (std::size_t m = 0; m < MC.size(); ++m) {
    co_await engine::WaitForSeconds{kMessagePause};
    play(Message);
    // A copy, because the coroutine is suspended many times within one message and a reference
    // into MC would dangle if the list were replaced meanwhile.
    const MessageClass message = MC[m];
    const bool right = message.MessageNumber == 1;
    const engine::Ref<engine::GameObject>& original = right ? RightMessageObj : LeftMessageObj;
    engine::ui::Text* text = nullptr;
    if (original) {
      engine::GameObject* row =
          world().instantiate(*original, contentToSetTo ? &contentToSetTo->transform() : nullptr);
      if (auto* setter = row->getComponent<messageRowSetterScript>()) {
        if (setter->GetNameText()) setter->GetNameText()->text = message.name;
        setter->setImage(right ? char2.get() : char1.get());
        text = setter->GetMessageText();
      }
      row->setActive(true);
      // No wait lies between showing the row and this line, so the template's placeholder text is
      // not drawn.
      if (text) text->text.clear();
    }
    // Held as a reference and tested for each character, since the row may go away during the
    // waits. Without a text the clips and pauses still run: 25 characters take 25 * 0.08 = 2 s.
    engine::Ref<engine::ui::Text> typed = text;
    for (char c : message.Message) {
      if (typed) typed->text.push_back(c);
      play(Text);
      co_await engine::WaitForSeconds{kCharacterPause};
    }
  }
  // An empty conversation skips the loop and still reports its end after this pause.
  co_await engine::WaitForSeconds{kEndPause};
  conversationEnded();
}
