#pragma once
// The mission HUD's title: the chapter's name as players know it and the level picked in it,
// counted from 1 ("Rain · Level 3"), written when the HUD starts.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class MissionTitle : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<MissionTitle>& t);

  std::string ChapterName;
  int Chapter = 0;  // the chapter index, as stored under "chapter"

  // "NAME · Level N" for a level index 0..39.
  static std::string title(const std::string& chapterName, int level);

  void started() override;
};
