#pragma once
// An automation script read into commands. Every line is checked before anything runs, so a
// script with a malformed line changes nothing.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace app::automation {

enum class CommandKind {
  Scene,
  Wait,
  Frames,
  Click,
  Toggle,
  Slider,
  Call,
  Set,
  Inspect,
  Prefs,
  Touch,
  Axis,
  Hold,
  Release,
  Key,
  Ad,
  Pilot,
  Dump,
  Screenshot,
  Timescale,
  Show,
  Hide,
  Echo,
  Rect,
  Quit
};

enum class PrefType { Int, Float, String };

struct Command {
  CommandKind kind = CommandKind::Quit;
  int line = 0;
  std::string target;  // click, toggle, slider, call, set, inspect, show, hide
  std::string
      name;  // scene, operation, field, prefs key, axis, button, key, dump or screenshot file
  std::string argument;  // call: the optional argument; prefs: the value; echo: the text
  bool hasArgument = false;
  std::string json;     // set: the raw JSON text
  double number = 0;    // wait, slider, axis, timescale
  long long count = 0;  // frames; touch: finger id
  bool on = false;      // toggle, pilot; ad: completed; dump: compact
  PrefType prefType = PrefType::Int;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  glm::vec2 point{0, 0};  // touch
};

// One command runs at most this much: a typo cannot make a run hang.
constexpr double kMaxWaitSeconds = 3600;
constexpr long long kMaxFrames = 1000000;
// The fastest game clock a script can ask for.
constexpr double kMaxTimeScale = 100;

struct ScriptError {
  int line = 0;
  std::string message;
};

// Reads a whole script. False with the first bad line in `error`.
bool parseScript(const std::string& text, std::vector<Command>& commands, ScriptError& error);

enum class LineResult { Empty, Command, Error };

// Reads one line: a command, nothing (blank or comment), or an error with its message.
LineResult parseLine(const std::string& line, int lineNumber, Command& command, std::string& error);

// Number reading shared with the command runner: whole text, finite values only.
bool readNumber(const std::string& text, double& value);
bool readWhole(const std::string& text, long long& value);

// Key names the `key` command accepts.
bool isKnownKey(const std::string& name);

// `s` between double quotes, as messages quote what a script or a command line wrote; past
// 80 bytes it is cut, with its length given, and control characters show as escapes ("\n").
std::string inQuotes(const std::string& s);

}  // namespace app::automation
