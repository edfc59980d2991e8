/*
 * Plays a conversation as one coroutine that creates a row per message and types its text in whole
 * UTF-8 characters, so no half character is ever appended from well-formed text. beginConversation
 * stores the messages and starts it, and the caller's callback is the last step.
 */
#include "game/intro/ConversationRunner.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/intro/messageRowSetterScript.h"

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  // Bytes from 0xF8 up also arrive here and count as single bytes.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  // Continuation bytes (0x80 to 0xBF) and 0xC0 and 0xC1 cannot start a valid sequence, so they
  // fall through to 1.
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

void ConversationRunner::describe(engine::TypeInfo<ConversationRunner>& t) {
  using M = ConversationRunner;
  t.field("RightMessageObj", &M::RightMessageObj)
      .field("LeftMessageObj", &M::LeftMessageObj)
      .field("contentToSetTo", &M::contentToSetTo)
      .field("MC", &M::MC)
      .field("char1", &M::char1)
      .field("char2", &M::char2)
      .field("AS", &M::AS)
      .field("Message", &M::Message)
      .namesClip()
      .field("Text", &M::Text)
      .namesClip();
}

void ConversationRunner::beginConversation(std::vector<MessageClass> messages,
                                           std::function<void()> ended) {
  // Replaces whatever AS held; without a source on this object playClip stays silent.
  AS = sceneObject()->getComponent<engine::AudioSource>();
  MC = std::move(messages);
  startSequence(conversation(std::move(ended)));
}

void ConversationRunner::playClip(const std::string& clip) {
  if (AS && !clip.empty()) AS->playOneShot(clip);
}

engine::Sequence ConversationRunner::conversation(std::function<void()> ended) {
  // A copy: the scene (or a script) may change MC while the sequence runs.
  const std::vector<MessageClass> messages = MC;
  for (const MessageClass& m : messages) {
    co_await engine::seconds(messageDelay);
    playClip(Message);
    const bool right = m.MessageNumber == kRightSide;
    const engine::Ref<engine::SceneObject>& templ = right ? RightMessageObj : LeftMessageObj;
    // Without a template the message is skipped after its delay and row sound, with no typing
    // time.
    if (!templ) continue;
    engine::Transform* parent = contentToSetTo ? &contentToSetTo->transform() : nullptr;
    engine::SceneObject* row = world().instantiate(*templ, parent);
    rows_.emplace_back(row);
    auto* setter = row->getComponent<messageRowSetterScript>();
    engine::ui::Text* text = setter ? setter->GetMessageText() : nullptr;
    if (setter) {
      if (engine::ui::Text* name = setter->GetNameText()) name->text = m.name;
      setter->setImage(right ? char2.get() : char1.get());
    }
    row->setActive(true);
    if (text) text->text.clear();
    // A Ref, since the row may be destroyed between characters; typing then goes on with its
    // sounds and waits but writes nothing.
    engine::Ref<engine::ui::Text> typed(text);
    for (std::size_t i = 0; i < m.Message.size();) {
      // The cap keeps a sequence cut off at the end of the text in bounds: a lead byte asking for
      // 3 with 2 bytes left takes 2.
      const std::size_t n =
          std::min(sequenceLength(static_cast<unsigned char>(m.Message[i])), m.Message.size() - i);
      if (typed) typed->text += m.Message.substr(i, n);
      i += n;
      playClip(Text);
      co_await engine::seconds(characterDelay);
    }
  }
  co_await engine::seconds(endDelay);
  if (ended) ended();
}
