#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The file's three sections, one per value type.
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

// At most this many skipped values are named in one log line.
constexpr std::size_t kMaxListedProblems = 10;

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}
std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string joinProblems(const std::vector<std::string>& problems) {
  std::string out;
  for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i) {
    if (i > 0) out += ", ";
    out += problems[i];
  }
  if (problems.size() > kMaxListedProblems) {
    out += " and " + std::to_string(problems.size() - kMaxListedProblems) + " more";
  }
  return out;
}

// Stores `value` under `key` in `own` and drops the key from the other maps. Returns false
// when the key already held exactly this value, i.e. nothing changed.
template <typename Map, typename Same, typename... Others>
bool put(Map& own, const std::string& key, const typename Map::mapped_type& value, Same same,
         Others&... others) {
  auto it = own.find(key);
  if (it != own.end()) {
    if (same(it->second, value)) return false;
    it->second = value;
    return true;
  }
  (others.erase(key), ...);
  own.emplace(key, value);
  return true;
}

// Floats compare by bit pattern, so that 0 and -0 differ and an unchanged NaN is no change.
bool sameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Contents {
  PrefsStore::IntMap ints;
  PrefsStore::FloatMap floats;
  PrefsStore::StringMap strings;

  bool has(const std::string& key) const {
    return ints.count(key) > 0 || floats.count(key) > 0 || strings.count(key) > 0;
  }
};

enum class ReadStatus { Loaded, Missing, Unusable };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  Contents contents;
  std::string failure;               // why the file is unusable
  std::vector<std::string> skipped;  // values left out of a loaded file
};

ReadResult unusable(std::string why) {
  ReadResult result;
  result.status = ReadStatus::Unusable;
  result.failure = std::move(why);
  return result;
}

// The whole file as bytes; a missing file (or a missing folder on the way) is Missing.
ReadResult readBytes(const std::string& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unusable("cannot open it: " + errnoText(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return unusable("it is a folder, not a file");
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return unusable("cannot read it: " + errnoText(err));
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  ReadResult result;
  result.status = ReadStatus::Loaded;
  return result;
}

// The parser's message without its "[json.exception...] " tag; it names line and column.
std::string parseFailure(const nlohmann::json::exception& e) {
  std::string what = e.what();
  std::size_t tagEnd = what.find("] ");
  return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

std::string wrongType(const std::string& key, const char* section, const Json& value,
                      const char* expected) {
  return quoted(key) + " in " + quoted(section) + " (" + value.type_name() + ", expected " +
         expected + ")";
}

void decodeInt(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_number_integer()) {
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (fits) {
      out.contents.ints.emplace(key, static_cast<int>(value.get<std::int64_t>()));
      return;
    }
    out.skipped.push_back(quoted(key) + " in " + quoted(kIntSection) + " (" + value.dump() +
                          " is out of range)");
    return;
  }
  out.skipped.push_back(wrongType(key, kIntSection, value, "a whole number"));
}

void decodeFloat(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_number()) {
    double d = value.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
      out.contents.floats.emplace(key, static_cast<float>(d));
      return;
    }
    out.skipped.push_back(quoted(key) + " in " + quoted(kFloatSection) + " (" + value.dump() +
                          " is out of range)");
    return;
  }
  out.skipped.push_back(wrongType(key, kFloatSection, value, "a number"));
}

void decodeString(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_string()) {
    out.contents.strings.emplace(key, value.get<std::string>());
    return;
  }
  out.skipped.push_back(wrongType(key, kStringSection, value, "a string"));
}

ReadResult readPrefsFile(const std::string& path) {
  std::string bytes;
  ReadResult result = readBytes(path, bytes);
  if (result.status != ReadStatus::Loaded) return result;

  Json doc;
  try {
    doc = Json::parse(bytes);
  } catch (const nlohmann::json::parse_error& e) {
    return unusable(parseFailure(e));
  }
  if (!doc.is_object()) {
    return unusable(std::string("the top level is ") + doc.type_name() + ", not an object");
  }

  for (const auto& [section, values] : doc.items()) {
    void (*decode)(const std::string&, const Json&, ReadResult&) = nullptr;
    if (section == kIntSection) {
      decode = decodeInt;
    } else if (section == kFloatSection) {
      decode = decodeFloat;
    } else if (section == kStringSection) {
      decode = decodeString;
    } else {
      result.skipped.push_back("unknown section " + quoted(section));
      continue;
    }
    if (!values.is_object()) {
      result.skipped.push_back("section " + quoted(section) + " (" + values.type_name() +
                               ", expected an object)");
      continue;
    }
    for (const auto& [key, value] : values.items()) {
      if (result.contents.has(key)) {
        result.skipped.push_back(quoted(key) + " in " + quoted(section) +
                                 " (the key already has a value in an earlier section)");
        continue;
      }
      decode(key, value, result);
    }
  }
  return result;
}

std::string skippedNote(const ReadResult& read) {
  if (read.skipped.empty()) return "";
  return "; skipped " + std::to_string(read.skipped.size()) +
         " value(s): " + joinProblems(read.skipped);
}

}  // namespace

int PrefsStore::getInt(const std::string& key, int defaultValue) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? defaultValue : it->second;
}

float PrefsStore::getFloat(const std::string& key, float defaultValue) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? defaultValue : it->second;
}

std::string PrefsStore::getString(const std::string& key, const std::string& defaultValue) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? defaultValue : it->second;
}

void PrefsStore::setInt(const std::string& key, int value) {
  if (put(ints_, key, value, std::equal_to<int>(), floats_, strings_)) dirty_ = true;
}

void PrefsStore::setFloat(const std::string& key, float value) {
  if (put(floats_, key, value, sameFloat, ints_, strings_)) dirty_ = true;
}

void PrefsStore::setString(const std::string& key, const std::string& value) {
  if (put(strings_, key, value, std::equal_to<std::string>(), ints_, floats_)) dirty_ = true;
}

bool PrefsStore::hasKey(const std::string& key) const {
  return ints_.count(key) > 0 || floats_.count(key) > 0 || strings_.count(key) > 0;
}

void PrefsStore::deleteKey(const std::string& key) {
  if (ints_.erase(key) + floats_.erase(key) + strings_.erase(key) > 0) dirty_ = true;
}

void PrefsStore::clear() {
  if (ints_.empty() && floats_.empty() && strings_.empty()) return;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  dirty_ = true;
}

bool PrefsStore::attachFile(const std::string& path) {
  if (path.empty()) {
    log::error("prefs: cannot attach a file with an empty path");
    return false;
  }
  path_ = path;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  dirty_ = false;
  prefs_io::removeLeftoverTemporaries(path_);
  prefs_io::removeLeftoverTemporaries(backupPath(path_));

  auto adopt = [this](ReadResult& read) {
    ints_ = std::move(read.contents.ints);
    floats_ = std::move(read.contents.floats);
    strings_ = std::move(read.contents.strings);
  };

  ReadResult main = readPrefsFile(path_);
  if (main.status == ReadStatus::Loaded) {
    adopt(main);
    if (!main.skipped.empty()) {
      log::error("prefs: " + path_ + ": skipped " + std::to_string(main.skipped.size()) +
                 " value(s): " + joinProblems(main.skipped));
    }
    return true;
  }

  // From here on the main file is missing or unusable; the backup may stand in for it.
  const std::string backup = backupPath(path_);
  ReadResult fallback = readPrefsFile(backup);
  if (fallback.status == ReadStatus::Loaded) adopt(fallback);

  if (main.status == ReadStatus::Missing) {
    if (fallback.status == ReadStatus::Loaded) {
      dirty_ = true;
      log::info("prefs: " + path_ + " is missing; restored its backup " + backup +
                skippedNote(fallback));
    } else if (fallback.status == ReadStatus::Unusable) {
      log::error("prefs: " + path_ + " is missing and its backup " + backup + " is unusable (" +
                 fallback.failure + "); starting empty");
    }
    return true;
  }

  std::string line = "prefs: " + path_ + " is unusable (" + main.failure + "); ";
  const std::string aside = corruptPath(path_);
  if (::rename(path_.c_str(), aside.c_str()) == 0) {
    line += "moved it to " + aside + "; ";
  } else {
    line += "could not move it to " + aside + " (" + errnoText(errno) + "); ";
  }
  if (fallback.status == ReadStatus::Loaded) {
    line += "loaded the backup " + backup + skippedNote(fallback);
  } else if (fallback.status == ReadStatus::Unusable) {
    line += "the backup " + backup + " is unusable too (" + fallback.failure + "); starting empty";
  } else {
    line += "no backup, starting empty";
  }
  log::error(line);
  dirty_ = true;
  return false;
}

void PrefsStore::detach() {
  path_.clear();
}

bool PrefsStore::flush() {
  if (!attached()) {
    log::error("prefs: cannot save: no file attached");
    return false;
  }

  Json ints = Json::object();
  for (const auto& [key, value] : ints_) ints[key] = value;
  Json floats = Json::object();
  std::vector<std::string> notSaved;
  for (const auto& [key, value] : floats_) {
    // JSON has no infinities or NaN; such a value lives on in memory only.
    if (std::isfinite(value)) {
      floats[key] = static_cast<double>(value);
    } else {
      notSaved.push_back(quoted(key));
    }
  }
  Json strings = Json::object();
  for (const auto& [key, value] : strings_) strings[key] = value;
  Json doc = Json::object();
  doc[kIntSection] = std::move(ints);
  doc[kFloatSection] = std::move(floats);
  doc[kStringSection] = std::move(strings);
  if (!notSaved.empty()) {
    log::error("prefs: not saving non-finite float value(s) of " + joinProblems(notSaved));
  }
  // Bytes that are not UTF-8 become U+FFFD rather than making the save fail.
  const std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

  const fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      log::error("prefs: cannot save " + path_ + ": cannot create folder " + folder.string() +
                 ": " + ec.message() + " (changes kept in memory)");
      return false;
    }
  }
  std::string error;
  if (!prefs_io::replaceFile(path_, text, error)) {
    log::error("prefs: cannot save " + path_ + ": " + error + " (changes kept in memory)");
    return false;
  }
  dirty_ = false;
  if (!prefs_io::replaceFile(backupPath(path_), text, error)) {
    log::error("prefs: saved " + path_ + " but cannot refresh its backup: " + error);
  }
  return true;
}

std::string PrefsStore::defaultPath() {
  // Per the XDG base-directory rules a relative XDG_DATA_HOME is ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (dataHome != nullptr && dataHome[0] == '/') {
    base = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      const passwd* entry = ::getpwuid(::getuid());
      home = entry != nullptr ? entry->pw_dir : ".";
    }
    base = std::string(home) + "/.local/share";
  }
  return base + "/korvane/prefs.json";
}

}  // namespace engine
