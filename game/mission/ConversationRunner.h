#pragma once
// Types a conversation out on screen, message by message and character by character: for
// each message, after 2 s the `Message` clip plays and a copy of the right-hand row template
// (MessageNumber 1, second portrait) or the left-hand one (first portrait) is put at the end
// of `contentToSetTo` with the speaker's name; then each character is appended with the
// `Text` clip, 0.08 s apart. 2 s after the last message the runner's manager is told
// (conversationEnded). A runner that is switched off, or whose object is hidden, stops.
// The Mission intro's runner and the hunting briefing's runner differ only in the manager
// they tell.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One message of a conversation.
struct MessageClass {
  static void describe(engine::TypeInfo<MessageClass>& t);
  std::string Message;
  std::string name;
  int MessageNumber = 0;  // 1: right side, second portrait; else left, first portrait
};

// One conversation.
struct MessageClassList {
  static void describe(engine::TypeInfo<MessageClassList>& t);
  std::vector<MessageClass> MC1;
};

// On each message-row template: its name, message and portrait.
class messageRowSetterScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<messageRowSetterScript>& t);
  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::ui::Text> Message;
  engine::Ref<engine::ui::Image> Character;
  engine::ui::Text* GetNameText() const { return Name.get(); }
  engine::ui::Text* GetMessageText() const { return Message.get(); }
  void setImage(const engine::ui::Image* character);
};

class ConversationRunner : public engine::Behaviour {
 public:
  static constexpr double kMessagePause = 2;
  static constexpr double kCharacterPause = 0.08;
  static constexpr double kEndPause = 2;

  static void describe(engine::TypeInfo<ConversationRunner>& t);

  engine::Ref<engine::GameObject> RightMessageObj;
  engine::Ref<engine::GameObject> LeftMessageObj;
  engine::Ref<engine::GameObject> contentToSetTo;
  std::vector<MessageClass> MC;
  engine::Ref<engine::ui::Image> char1;
  engine::Ref<engine::ui::Image> char2;
  engine::Ref<engine::AudioSource> AS;
  std::string Message;  // clip per row
  std::string Text;     // clip per character

  engine::Coroutine conversation();

 protected:
  // Starts the conversation `messages` (takes the runner's audio source first).
  void begin(const std::vector<MessageClass>& messages);
  // The manager's part when the conversation has ended.
  virtual void conversationEnded() = 0;

 private:
  void play(const std::string& clip);
};
