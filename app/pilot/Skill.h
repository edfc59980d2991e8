#pragma once
// How well the built-in pilot plays: `expert` is the pilot at full speed and knowledge, the
// other skills give it a person's limits (PersonLimits): a reaction time before it answers a
// soldier or target that has come into sight, an aim that wanders around the point it wants,
// a cap on how fast the thumb turns the view, short pauses between actions, and no knowledge
// of what is neither in front of it nor announced by the screen's markers.
#include <optional>
#include <string>

namespace app::pilot {

enum class Skill { Novice, Casual, Expert };

struct SkillLimits {
  double reactionSeconds = 0;  // from coming into sight to the first answer
  // An enemy off screen is noticed this long after its spawn warning (or after a hit taken).
  double noticeSeconds = 0;
  double forgetSeconds = 0;     // out of sight this long: the next sight needs a new reaction
  float aimErrorDegrees = 0;    // the aim point lies up to this far off the wanted point
  double aimSettleSeconds = 0;  // a new aim point is drawn this often
  float turnDegreesPerSecond = 0;
  double pauseEveryMin = 0, pauseEveryMax = 0;  // seconds of play between two pauses
  double pauseMin = 0, pauseMax = 0;            // how long a pause lasts
  // Half the angle, left to right, of what counts as in front (a phone held in landscape at
  // the game's 60 degree vertical view shows about 100 degrees across); half that up and down.
  float frontHalfAngle = 0;
};

// The limits of a skill; nothing for the expert, who has none.
std::optional<SkillLimits> limitsOf(Skill skill);

// "novice", "casual" or "expert"; nothing for any other word.
std::optional<Skill> readSkill(const std::string& word);
const char* nameOf(Skill skill);

}  // namespace app::pilot
