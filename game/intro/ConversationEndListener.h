#pragma once
// What a conversation runner tells the scene manager that started it. The manager implements
// it, so that the runner needs no more of the manager than this.
class ConversationEndListener {
 public:
  // The conversation has ended.
  virtual void activatePlayButton() = 0;

 protected:
  ~ConversationEndListener() = default;
};
