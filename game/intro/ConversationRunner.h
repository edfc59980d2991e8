#pragma once
// Types out a conversation, message by message and character by character, into a
// scrolling container of message rows, with a sound per row and per character, and tells
// its caller when the conversation has ended. The one implementation behind both
// conversation components of the game: `Korvane_DialogCreatorObjScript` (Mission intro,
// which tells a Korvane_GameSceneManagerScript) and Hunting mode's `DialogCreatorObjSecript`
// (which tells its GameSceneManager). Each adds only its `GSM` field and its
// `StartConversation`; the fields, the sequence and the timing live here.
//
// The sequence, in game time, for each message in order: wait `messageDelay` (2 s); play
// the `Message` clip once; copy the right-hand row template when MessageNumber is 1, else
// the left-hand one; give it the speaker's name and the portrait `char2` (right) or `char1`
// (left); show it with an empty text at the end of `contentToSetTo`; then for each
// character (UTF-8 code point): append it, play the `Text` clip once, wait `characterDelay`
// (0.08 s). After the last message: wait `endDelay` (2 s), then the ended call. So a message
// of n characters takes 2 + 0.08 n s from the end of the previous one, and an empty
// conversation ends after 2 s. The waits count from the previous deadline, so the timing
// is exact at any frame step. Hiding the runner's object (or destroying it) stops the
// sequence; the ended call is then never made. Starting it on a hidden object does nothing.
//
// A twin component is a few lines:
//
//   class DialogCreatorObjSecript : public ConversationRunner {
//    public:
//     static void describe(engine::TypeInfo<DialogCreatorObjSecript>& t) {  // in the .cpp
//       t.base<ConversationRunner>().field("GSM", &DialogCreatorObjSecript::GSM);
//     }
//     engine::Ref<GameSceneManager> GSM;
//     void StartConversation(std::vector<MessageClass> MCt, GameSceneManager* GSMt) {
//       GSM = GSMt;
//       beginConversation(std::move(MCt), [this] { if (GSM) GSM->activatePlayButton(); });
//     }
//   };
//   KORVANE_REGISTER(DialogCreatorObjSecript)
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "game/intro/MessageClass.h"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

class ConversationRunner : public engine::Behaviour {
 public:
  // The timing of every conversation of the game.
  static constexpr double messageDelay = 2;
  static constexpr double characterDelay = 0.08;
  static constexpr double endDelay = 2;
  static constexpr int kRightSide = 1;  // MessageNumber of the right-hand speaker

  static void describe(engine::TypeInfo<ConversationRunner>& t);

  engine::Ref<engine::SceneObject> RightMessageObj;  // row templates with messageRowSetterScript
  engine::Ref<engine::SceneObject> LeftMessageObj;
  engine::Ref<engine::SceneObject> contentToSetTo;  // receives the rows, in order
  std::vector<MessageClass> MC;                     // the conversation being shown
  engine::Ref<engine::ui::Image> char1;             // left portrait
  engine::Ref<engine::ui::Image> char2;             // right portrait
  engine::Ref<engine::AudioSource> AS;              // the runner's own source
  std::string Message;                              // clip played when a row appears
  std::string Text;                                 // clip played for every typed character

  // The rows shown so far, oldest first (empty references once destroyed).
  const std::vector<engine::Ref<engine::SceneObject>>& rows() const { return rows_; }

 protected:
  // Takes the runner's audio source, keeps `messages` in MC and starts the sequence;
  // `ended` runs endDelay seconds after the last character. Does nothing when the runner's
  // object is hidden.
  void beginConversation(std::vector<MessageClass> messages, std::function<void()> ended);

 private:
  engine::Sequence conversation(std::function<void()> ended);
  void playClip(const std::string& clip);
  std::vector<engine::Ref<engine::SceneObject>> rows_;
};
