#pragma once
// The records of a conversation, filled in the scene: one message (its text, the speaker's
// name shown above it, and its side) and one conversation (a list of messages).
#include <string>
#include <vector>

#include "engine/core/TypeInfoFwd.h"

struct MessageClass {
  static void describe(engine::TypeInfo<MessageClass>& t);
  std::string Message;    // the text typed out
  std::string name;       // the speaker
  int MessageNumber = 0;  // 1: right-hand side with the second portrait; else left, first
};

struct MessageClassList {
  static void describe(engine::TypeInfo<MessageClassList>& t);
  std::vector<MessageClass> MC1;
};
