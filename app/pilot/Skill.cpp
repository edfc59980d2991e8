#include "app/pilot/Skill.h"

namespace app::pilot {

// A casual player answers a soldier in about a third of a second, turns a phone's look pad
// at a few hundred degrees a second and aims within a degree or two; a new player is about
// twice as slow and twice as far off, and stops more often to look at the controls.
std::optional<SkillLimits> limitsOf(Skill skill) {
  SkillLimits l;
  switch (skill) {
    case Skill::Expert:
      return std::nullopt;
    case Skill::Casual:
      l.reactionSeconds = 0.35;
      l.noticeSeconds = 0.8;
      l.forgetSeconds = 2;
      l.aimErrorDegrees = 1.2f;
      l.aimSettleSeconds = 0.6;
      l.turnDegreesPerSecond = 200;
      l.pauseEveryMin = 4;
      l.pauseEveryMax = 9;
      l.pauseMin = 0.2;
      l.pauseMax = 0.6;
      l.frontHalfAngle = 50;
      return l;
    case Skill::Novice:
      l.reactionSeconds = 0.6;
      l.noticeSeconds = 1.6;
      l.forgetSeconds = 1.5;
      l.aimErrorDegrees = 2.4f;
      l.aimSettleSeconds = 0.8;
      l.turnDegreesPerSecond = 110;
      l.pauseEveryMin = 3;
      l.pauseEveryMax = 6;
      l.pauseMin = 0.4;
      l.pauseMax = 1.2;
      l.frontHalfAngle = 45;
      return l;
  }
  return std::nullopt;
}

std::optional<Skill> readSkill(const std::string& word) {
  if (word == "novice") return Skill::Novice;
  if (word == "casual") return Skill::Casual;
  if (word == "expert") return Skill::Expert;
  return std::nullopt;
}

const char* nameOf(Skill skill) {
  switch (skill) {
    case Skill::Novice:
      return "novice";
    case Skill::Casual:
      return "casual";
    case Skill::Expert:
      return "expert";
  }
  return "?";
}

}  // namespace app::pilot
