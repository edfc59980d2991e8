/*
 * Turns script text into a list of checked commands without touching the world. Each line is split
 * into words, matched against a table of command forms for its argument count, and then read by a
 * switch that fills only the fields its kind uses. The runner relies on the ranges enforced here
 * when it narrows numbers to int or float. Targets and names that depend on a loaded scene are
 * checked for form at most, and looked up when the line runs. The number readers, the target check
 * and the quoting of bad input serve all commands, so that messages read alike.
 */
#include "app/automation/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/automation/ScriptLexer.h"
#include "engine/io/JsonLimits.h"
#include "engine/io/NumberText.h"

namespace app::automation {
namespace {

// One row of the command table. The argument counts leave out the command word, and the usage text
// is quoted when the count is wrong.
struct CommandForm {
  const char* name;
  CommandKind kind;
  int minArgs;
  int maxArgs;  // -1: no limit
  const char* usage;
};

// A new command needs a row here as well as a case in parseLine and one in ScriptRunner::execute.
// The counts are a first filter: dump allows two arguments, and its own case decides which pairs
// make sense.
const CommandForm kCommands[] = {
    {"scene", CommandKind::Scene, 1, 1, "scene NAME"},
    {"wait", CommandKind::Wait, 1, 1, "wait SECONDS"},
    {"frames", CommandKind::Frames, 1, 1, "frames N"},
    {"click", CommandKind::Click, 1, 1, "click TARGET"},
    {"toggle", CommandKind::Toggle, 2, 2, "toggle TARGET on|off"},
    {"slider", CommandKind::Slider, 2, 2, "slider TARGET VALUE"},
    {"call", CommandKind::Call, 2, 3, "call TARGET OPERATION [ARG]"},
    {"set", CommandKind::Set, 3, -1, "set TARGET FIELD JSON"},
    {"inspect", CommandKind::Inspect, 1, 1, "inspect TARGET"},
    {"prefs", CommandKind::Prefs, 3, 3, "prefs KEY int|float|string VALUE"},
    {"touch", CommandKind::Touch, 4, 4, "touch ID began|moved|ended X Y"},
    {"axis", CommandKind::Axis, 2, 2, "axis NAME VALUE"},
    {"hold", CommandKind::Hold, 1, 1, "hold NAME"},
    {"release", CommandKind::Release, 1, 1, "release NAME"},
    {"key", CommandKind::Key, 1, 1, "key NAME"},
    {"ad", CommandKind::Ad, 1, 1, "ad complete|close"},
    {"pilot", CommandKind::Pilot, 1, 1, "pilot on|off"},
    {"dump", CommandKind::Dump, 0, 2, "dump [--compact] [FILE]"},
    {"timescale", CommandKind::Timescale, 1, 1, "timescale X"},
    {"show", CommandKind::Show, 1, 1, "show PATH"},
    {"hide", CommandKind::Hide, 1, 1, "hide PATH"},
    {"echo", CommandKind::Echo, 0, -1, "echo TEXT"},
    {"rect", CommandKind::Rect, 1, 1, "rect TARGET"},
    {"screenshot", CommandKind::Screenshot, 1, 1, "screenshot FILE"},
    {"quit", CommandKind::Quit, 0, 0, "quit"},
};

bool readOnOff(const std::string& word, bool& on, std::string& error) {
  if (word == "on" || word == "off") {
    on = word == "on";
    return true;
  }
  error = "expected on or off, not " + inQuotes(word);
  return false;
}

bool readNumberArg(const std::string& word, double& value, std::string& error) {
  if (readNumber(word, value)) return true;
  error = inQuotes(word) + " is not a number";
  return false;
}

// Targets are checked for their form here and looked up when the line runs.
bool checkTarget(const std::string& word, std::string& error) {
  bool ok = false;
  if (word.size() > 1 && word[0] == '/') {
    ok = true;
  } else if (word.size() > 1 && word[0] == '@') {
    // A '#' right after the '@' leaves no type name, so "@#2" is refused. Without a '#', n stays 0
    // and passes; "@Button#-1" reads as a whole number but fails the test for n >= 0.
    std::size_t hash = word.find('#');
    long long n = 0;
    ok = hash != 1 && (hash == std::string::npos || readWhole(word.substr(hash + 1), n));
    ok = ok && n >= 0;
  }
  if (!ok) error = inQuotes(word) + " is not a target (use /path, /path:Type, @Type or @Type#N)";
  return ok;
}

}  // namespace

bool readNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  auto [ptr, ec] = engine::fromChars(first, last, value);
  // The whole text must be used up, so "1.5s" is refused, and the finite test keeps infinity and
  // NaN out of every command that takes a number.
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool readWhole(const std::string& text, long long& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars takes no leading plus, so one is stepped over here. "+-5" is left as it is and
  // therefore fails, and so does a lone "+".
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // A number too large for long long sets ec, so it is refused rather than clipped to the limit.
  return ec == std::errc() && ptr == last;
}

bool isKnownKey(const std::string& name) {
  static const std::set<std::string> named = {
      "escape", "shift", "ctrl", "alt",  "space", "enter", "return", "tab",    "backspace",
      "delete", "up",    "down", "left", "right", "home",  "end",    "pageup", "pagedown"};
  if (named.count(name)) return true;
  if (name.size() == 1) {
    char c = name[0];
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  }
  if (name.size() >= 2 && name[0] == 'f') {
    long long n = 0;
    // A plain "f" was accepted above as a letter. readWhole would take a plus sign, so "f+5" has
    // to be turned away separately.
    return readWhole(name.substr(1), n) && n >= 1 && n <= 12 && name[1] != '+';
  }
  return false;
}

// The command is built in a local and moved to the caller only at the end, so on an error or an
// empty line `command` keeps what it held.
LineResult parseLine(const std::string& line, int lineNumber, Command& command,
                     std::string& error) {
  std::vector<Token> tokens;
  if (!splitLine(line, tokens, error)) return LineResult::Error;
  if (tokens.empty()) return LineResult::Empty;

  const std::string& word = tokens[0].text;
  const CommandForm* form = nullptr;
  for (const CommandForm& s : kCommands)
    if (word == s.name) form = &s;
  if (!form) {
    error = "unknown command " + inQuotes(word);
    return LineResult::Error;
  }
  int args = static_cast<int>(tokens.size()) - 1;
  if (args < form->minArgs || (form->maxArgs >= 0 && args > form->maxArgs)) {
    error = "wrong number of arguments (usage: " + std::string(form->usage) + ")";
    return LineResult::Error;
  }

  Command c;
  c.kind = form->kind;
  c.line = lineNumber;
  // Index 0 is the command word and arguments start at 1. The count check above makes the required
  // ones present; an optional one must be tested against `args` before it is read.
  auto arg = [&](int i) -> const std::string& { return tokens[static_cast<std::size_t>(i)].text; };
  bool ok = true;
  switch (c.kind) {
    case CommandKind::Scene:
      c.name = arg(1);
      break;
    case CommandKind::Wait:
      ok = readNumberArg(arg(1), c.number, error);
      // The range is looked at only once the number was read, so the message about a malformed
      // number is not replaced.
      if (ok && (c.number < 0 || c.number > kMaxWaitSeconds)) {
        error =
            "wait: SECONDS must be from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds));
        ok = false;
      }
      break;
    case CommandKind::Frames:
      ok = readWhole(arg(1), c.count) && c.count >= 0 && c.count <= kMaxFrames;
      if (!ok)
        error = inQuotes(arg(1)) + " is not a number of frames (0 to " +
                std::to_string(kMaxFrames) + ")";
      break;
    case CommandKind::Click:
    case CommandKind::Inspect:
    case CommandKind::Rect:
    case CommandKind::Show:
    case CommandKind::Hide:
      c.target = arg(1);
      ok = checkTarget(c.target, error);
      break;
    case CommandKind::Toggle:
      c.target = arg(1);
      // The order of the tests decides the message: when both words are bad, the one about the
      // target is given.
      ok = checkTarget(c.target, error) && readOnOff(arg(2), c.on, error);
      break;
    case CommandKind::Slider:
      c.target = arg(1);
      ok = checkTarget(c.target, error) && readNumberArg(arg(2), c.number, error);
      break;
    case CommandKind::Call:
      c.target = arg(1);
      c.name = arg(2);
      // Tells an empty argument from none at all, which the text alone could not; the runner
      // refuses a call that lacks a needed argument or gives an unwanted one.
      c.hasArgument = args == 3;
      if (c.hasArgument) c.argument = arg(3);
      ok = checkTarget(c.target, error);
      break;
    case CommandKind::Set: {
      c.target = arg(1);
      c.name = arg(2);
      // The value is the raw rest of the line, so that JSON keeps its quotes and blanks.
      c.json = line.substr(tokens[3].begin, tokens.back().end - tokens[3].begin);
      ok = checkTarget(c.target, error);
      engine::io::JsonLimitBreak limit;
      // Tested ahead of the parse, so text that breaks the limits never reaches the JSON library.
      if (ok && !engine::io::withinJsonLimits(c.json, limit)) {
        error = "not valid JSON at column " + std::to_string(tokens[3].begin + limit.column) +
                ": " + limit.message;
        ok = false;
      }
      if (ok) {
        try {
          // Parsed only to find errors before the script runs. The result is dropped, and the raw
          // text goes on to the runner, which reads it against the field's type.
          [[maybe_unused]] auto parsed = nlohmann::json::parse(c.json);
        } catch (const nlohmann::json::parse_error& e) {
          // The library's text names line 1 of the value; name the column on the script line.
          std::string what = e.what();
          // Keeps what follows the first ": " after the word "column", dropping the library's own
          // position. If either is absent, find returns npos and the whole text is shown. `e.byte`
          // counts from 1 and `begin` from 0, so an error at the third byte of a value starting at
          // offset 10 is column 13.
          std::size_t cut = what.find(": ", what.find("column"));
          error = "not valid JSON at column " + std::to_string(tokens[3].begin + e.byte) + ": " +
                  (cut == std::string::npos ? what : what.substr(cut + 2));
          ok = false;
        } catch (const nlohmann::json::exception& e) {
          error = std::string("not valid JSON: ") + e.what();
          ok = false;
        }
      }
      break;
    }
    case CommandKind::Prefs: {
      c.name = arg(1);
      c.argument = arg(3);
      const std::string& type = arg(2);
      if (type == "int") {
        long long v = 0;
        c.prefType = PrefType::Int;
        // Read as long long first, so 3000000000 is read in full and then refused by the range
        // test instead of wrapping.
        ok = readWhole(c.argument, v) && v >= std::numeric_limits<int>::min() &&
             v <= std::numeric_limits<int>::max();
        if (!ok) error = inQuotes(c.argument) + " is not an int";
        c.count = v;
      } else if (type == "float") {
        c.prefType = PrefType::Float;
        // Every number that rounds to a finite float, and not to 0 unless it is 0 (1e-50
        // would be stored as 0): the value stored is the one written, to a float's precision.
        constexpr double kBeyondFloat =
            static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
        // The largest float is 2^128 - 2^104, and adding 2^103 gives the midpoint to 2^128.
        // Doubles below that midpoint round to the largest float, while the midpoint itself rounds
        // to infinity, hence the strict comparison.
        ok = readNumber(c.argument, c.number) && std::fabs(c.number) < kBeyondFloat &&
             (c.number == 0 || static_cast<float>(c.number) != 0);
        if (!ok) error = inQuotes(c.argument) + " is not a float";
      } else if (type == "string") {
        c.prefType = PrefType::String;
      } else {
        error = "expected int, float or string, not " + inQuotes(type);
        ok = false;
      }
      break;
    }
    case CommandKind::Touch: {
      // The id is kept as long long but the runner passes it on as an int, so the upper limit
      // belongs here.
      ok = readWhole(arg(1), c.count) && c.count >= 0 && c.count <= std::numeric_limits<int>::max();
      if (!ok) {
        error = inQuotes(arg(1)) + " is not a touch id (a whole number from 0)";
        break;
      }
      const std::string& phase = arg(2);
      if (phase == "began") {
        c.phase = engine::TouchPhase::Began;
      } else if (phase == "moved") {
        c.phase = engine::TouchPhase::Moved;
      } else if (phase == "ended") {
        c.phase = engine::TouchPhase::Ended;
      } else {
        error = "expected began, moved or ended, not " + inQuotes(phase);
        ok = false;
        break;
      }
      // The point is not compared with the screen, as no world is known while parsing;
      // ScriptRunner::touch does that.
      double x = 0, y = 0;
      ok = readNumberArg(arg(3), x, error) && readNumberArg(arg(4), y, error);
      c.point = {static_cast<float>(x), static_cast<float>(y)};
      break;
    }
    case CommandKind::Axis:
      c.name = arg(1);
      ok = readNumberArg(arg(2), c.number, error);
      break;
    case CommandKind::Hold:
    case CommandKind::Release:
      c.name = arg(1);
      break;
    case CommandKind::Key:
      c.name = arg(1);
      ok = isKnownKey(c.name);
      if (!ok) error = "unknown key " + inQuotes(c.name);
      break;
    case CommandKind::Ad:
      ok = arg(1) == "complete" || arg(1) == "close";
      c.on = arg(1) == "complete";
      if (!ok) error = "expected complete or close, not " + inQuotes(arg(1));
      break;
    case CommandKind::Pilot:
      ok = readOnOff(arg(1), c.on, error);
      break;
    case CommandKind::Dump: {
      // `file` is the position a file name would have: 1, or 2 after --compact. "dump a b" has two
      // arguments with file at 1 and is refused, while "dump --compact b" passes. A name starting
      // with "--" is refused too, so a mistyped option does not become a file.
      int file = 1;
      c.on = args >= 1 && arg(1) == "--compact";
      if (c.on) ++file;
      if (args >= file) c.name = arg(file);
      if (args > file || (!c.name.empty() && c.name.rfind("--", 0) == 0)) {
        error = "wrong number of arguments (usage: dump [--compact] [FILE])";
        ok = false;
      }
      break;
    }
    case CommandKind::Timescale:
      ok = readNumberArg(arg(1), c.number, error);
      if (ok && (c.number < 0 || c.number > kMaxTimeScale)) {
        error = "timescale: X must be from 0 to " + std::to_string(static_cast<int>(kMaxTimeScale));
        ok = false;
      }
      break;
    case CommandKind::Echo:
      // The raw rest of the line, quotes and blanks kept; a comment is not part of it.
      if (args > 0) c.argument = line.substr(tokens[1].begin, tokens.back().end - tokens[1].begin);
      break;
    case CommandKind::Screenshot:
      c.name = arg(1);
      break;
    case CommandKind::Quit:
      break;
  }
  if (!ok) return LineResult::Error;
  command = std::move(c);
  return LineResult::Command;
}

// Stops at the first bad line, with `commands` still holding those before it, so a caller must
// look at the result before running anything.
bool parseScript(const std::string& text, std::vector<Command>& commands, ScriptError& error) {
  commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the text.
    ++number;
    Command c;
    std::string message;
    switch (parseLine(line, number, c, message)) {
      case LineResult::Empty:
        break;
      case LineResult::Command:
        commands.push_back(std::move(c));
        break;
      case LineResult::Error:
        error = ScriptError{number, message};
        return false;
    }
  }
  return true;
}

std::string inQuotes(const std::string& s) {
  // Long input is cut, at a character's start, and control characters are written as
  // escapes: a message stays one readable line.
  constexpr std::size_t kQuotedBytes = 80;
  // `s[cut]` is the first byte left out. While it continues a UTF-8 character the cut moves back:
  // a two-byte character at offsets 79 and 80 moves it from 80 to 79.
  std::size_t cut = std::min(s.size(), kQuotedBytes);
  while (cut > 0 && cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  std::string out = "\"";
  for (std::size_t i = 0; i < cut; ++i) {
    // As unsigned, bytes from 0x80 up are not negative, so UTF-8 text passes the control character
    // test and is copied unchanged.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      const char* hex = "0123456789abcdef";
      out += "\\x";
      // High digit first: byte 0x1b gives 1 and then b, written as \x1b.
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (cut == s.size()) return out + "\"";
  return out + "...\" (" + std::to_string(s.size()) + " bytes)";
}

}  // namespace app::automation
