#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/io/JsonLimits.h"
#include "engine/io/ReadFile.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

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
  return bitCast<std::uint32_t>(a) == bitCast<std::uint32_t>(b);
}

struct Contents {
  PrefsStore::IntMap ints;
  PrefsStore::FloatMap floats;
  PrefsStore::StringMap strings;
  PrefsStore::KeptEntries keptEntries;
  PrefsStore::KeptSections keptSections;

  bool has(const std::string& key) const {
    return ints.count(key) > 0 || floats.count(key) > 0 || strings.count(key) > 0;
  }
};

enum class ReadStatus { Loaded, Missing, Unusable, Refused };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  Contents contents;
  std::string failure;               // why the file is unusable or refused
  std::vector<std::string> skipped;  // values left out of a loaded file
  PrefsStore::FileStamp stamp;       // of the file read
};

ReadResult unusable(std::string why) {
  ReadResult result;
  result.status = ReadStatus::Unusable;
  result.failure = std::move(why);
  return result;
}

// The text of a JSON value, exactly as it is written back.
std::string jsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PrefsStore::FileStamp stampOf(const struct stat& info) {
  PrefsStore::FileStamp stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return stamp;
}

PrefsStore::FileStamp stampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return stampOf(info);
}

std::size_t hashOf(std::string_view bytes) {
  return std::hash<std::string_view>()(bytes);
}

// The whole file as bytes. Missing: no file (or a missing folder on the way). Refused: it
// may not be read, or it is a FIFO, a device or a socket (nothing to move aside). A folder,
// a file too large or one that fails while being read is Unusable.
ReadResult readBytes(const std::string& path, std::string& bytes) {
  io::ReadResult read = io::readDataFile(path, bytes);
  ReadResult result;
  switch (read.status) {
    case io::ReadStatus::Ok:
      result.status = ReadStatus::Loaded;
      result.stamp = stampOf(path);
      result.stamp.contentHash = hashOf(bytes);
      return result;
    case io::ReadStatus::Missing:
      return result;
    case io::ReadStatus::Denied:
      result.status = ReadStatus::Refused;
      result.failure = read.error;
      return result;
    case io::ReadStatus::NotAFile: {
      struct stat info {};
      if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return unusable("it is a folder, not a file");
      result.status = ReadStatus::Refused;
      result.failure = read.error;
      return result;
    }
    case io::ReadStatus::TooLarge:
    case io::ReadStatus::Failed:
      break;
  }
  return unusable(read.error);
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

// Each decoder takes the value or names why not; false keeps the entry as it was.
bool decodeInt(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_number_integer()) {
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (fits) {
      out.contents.ints.emplace(key, static_cast<int>(value.get<std::int64_t>()));
      return true;
    }
    out.skipped.push_back(quoted(key) + " in " + quoted(kIntSection) + " (" + jsonText(value) +
                          " is out of range)");
    return false;
  }
  out.skipped.push_back(wrongType(key, kIntSection, value, "a whole number"));
  return false;
}

bool decodeFloat(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_number()) {
    double d = value.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
      out.contents.floats.emplace(key, static_cast<float>(d));
      return true;
    }
    out.skipped.push_back(quoted(key) + " in " + quoted(kFloatSection) + " (" + jsonText(value) +
                          " is out of range)");
    return false;
  }
  out.skipped.push_back(wrongType(key, kFloatSection, value, "a number"));
  return false;
}

bool decodeString(const std::string& key, const Json& value, ReadResult& out) {
  if (value.is_string()) {
    out.contents.strings.emplace(key, value.get<std::string>());
    return true;
  }
  out.skipped.push_back(wrongType(key, kStringSection, value, "a string"));
  return false;
}

ReadResult readPrefsFile(const std::string& path) {
  std::string bytes;
  ReadResult result = readBytes(path, bytes);
  if (result.status != ReadStatus::Loaded) return result;

  io::JsonLimitBreak limit;
  if (!io::withinJsonLimits(bytes, limit)) {
    return unusable("line " + std::to_string(limit.line) + ", column " +
                    std::to_string(limit.column) + ": " + limit.message);
  }
  // Objects keyed by a sorted map: loading stays n log n in the number of keys.
  Json doc;
  try {
    doc = Json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    return unusable(parseFailure(e));
  }
  if (!doc.is_object()) {
    return unusable(std::string("the top level is ") + doc.type_name() + ", not an object");
  }

  // Sections in a fixed order, so that a key held by two sections is always read from the
  // same one (the first of int, float, string).
  using Decode = bool (*)(const std::string&, const Json&, ReadResult&);
  const std::pair<const char*, Decode> sections[] = {
      {kIntSection, decodeInt}, {kFloatSection, decodeFloat}, {kStringSection, decodeString}};
  for (const auto& [section, decode] : sections) {
    auto it = doc.find(section);
    if (it == doc.end()) continue;
    const Json& values = *it;
    if (!values.is_object()) {
      result.skipped.push_back("section " + quoted(section) + " (" + values.type_name() +
                               ", expected an object)");
      result.contents.keptSections.emplace(section, jsonText(values));
      continue;
    }
    for (const auto& [key, value] : values.items()) {
      bool used = false;
      if (result.contents.has(key)) {
        result.skipped.push_back(quoted(key) + " in " + quoted(section) +
                                 " (the key already has a value in an earlier section)");
      } else {
        used = decode(key, value, result);
      }
      if (!used) result.contents.keptEntries[section].emplace(key, jsonText(value));
    }
  }
  for (const auto& [section, values] : doc.items()) {
    if (section == kIntSection || section == kFloatSection || section == kStringSection) continue;
    result.skipped.push_back("unknown section " + quoted(section));
    result.contents.keptSections.emplace(section, jsonText(values));
  }
  return result;
}

std::string skippedNote(const ReadResult& read) {
  if (read.skipped.empty()) return "";
  return "; skipped " + std::to_string(read.skipped.size()) +
         " value(s): " + joinProblems(read.skipped);
}

// One section of the file: its entries sorted by key, each on its own line.
template <typename Map, typename Write>
void writeSection(std::string& text, const char* name, const Map& values,
                  const std::map<std::string, std::string>* kept, Write write) {
  text += "  ";
  text += jsonText(Json(name));
  text += ": {";
  bool first = true;
  auto entry = [&](const std::string& key, const std::string& valueText) {
    text += first ? "\n    " : ",\n    ";
    first = false;
    text += jsonText(Json(key));
    text += ": ";
    text += valueText;
  };
  // Both lists are sorted and share no key: merge them.
  auto k = kept ? kept->begin() : std::map<std::string, std::string>::const_iterator();
  auto keptEnd = kept ? kept->end() : k;
  for (const auto& [key, value] : values) {
    for (; k != keptEnd && k->first < key; ++k) entry(k->first, k->second);
    std::string valueText;
    if (write(key, value, valueText)) entry(key, valueText);
  }
  for (; k != keptEnd; ++k) entry(k->first, k->second);
  text += first ? "}" : "\n  }";
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
  return buffer;
}

// The file a path names once symlinks are followed, even to a target that does not exist
// yet (a dangling link then gets its target written, not replaced by a plain file). A path
// that is no symlink is kept as given.
std::string symlinkTarget(const std::string& path) {
  std::error_code ec;
  fs::path current = path;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(current, ec)); ++hops) {
    fs::path next = fs::read_symlink(current, ec);
    if (ec) break;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  if (current == fs::path(path)) return path;
  fs::path resolved = fs::weakly_canonical(fs::absolute(current, ec), ec);
  return ec ? current.string() : resolved.string();
}

// The mode new files get: what the process's umask leaves of rw-rw-rw-, and always read
// and write for the owner, who writes the store (a umask of 0777, the browser build's,
// would leave a file nobody may open).
unsigned newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return (0666u & ~static_cast<unsigned>(mask)) | 0600u;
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

PrefsStore::~PrefsStore() {
  releaseLock();
}

void PrefsStore::forget(const std::string& key) {
  if (keptEntries_.empty()) return;
  for (auto& [section, entries] : keptEntries_)
    if (entries.erase(key) > 0) dirty_ = true;
}

void PrefsStore::setInt(const std::string& key, int value) {
  forget(key);
  if (put(ints_, key, value, std::equal_to<int>(), floats_, strings_)) dirty_ = true;
}

void PrefsStore::setFloat(const std::string& key, float value) {
  forget(key);
  if (put(floats_, key, value, sameFloat, ints_, strings_)) dirty_ = true;
}

void PrefsStore::setString(const std::string& key, const std::string& value) {
  forget(key);
  if (put(strings_, key, value, std::equal_to<std::string>(), ints_, floats_)) dirty_ = true;
}

bool PrefsStore::hasKey(const std::string& key) const {
  return ints_.count(key) > 0 || floats_.count(key) > 0 || strings_.count(key) > 0;
}

void PrefsStore::deleteKey(const std::string& key) {
  forget(key);
  if (ints_.erase(key) + floats_.erase(key) + strings_.erase(key) > 0) dirty_ = true;
}

void PrefsStore::clear() {
  bool keptAny = false;
  for (const auto& [section, entries] : keptEntries_) keptAny = keptAny || !entries.empty();
  keptEntries_.clear();
  if (ints_.empty() && floats_.empty() && strings_.empty() && !keptAny) return;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  dirty_ = true;
}

void PrefsStore::releaseLock() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing the descriptor releases the lock
  lockFd_ = -1;
}

bool PrefsStore::refuse(AttachFailure why, std::string line) {
  releaseLock();
  path_.clear();
  target_.clear();
  failure_ = why;
  attachError_ = "prefs: " + line;
  // The caller shows a refusal (a second process, a file that cannot be read) as its error.
  if (why == AttachFailure::EmptyPath) log::error(attachError_);
  return false;
}

bool PrefsStore::attachFile(const std::string& path, Access access) {
  detach();
  ints_.clear();
  floats_.clear();
  strings_.clear();
  keptEntries_.clear();
  keptSections_.clear();
  dirty_ = false;
  failure_ = AttachFailure::None;
  attachError_.clear();
  failedAttempts_ = 0;
  lastNotSaved_.clear();
  access_ = access;
  if (path.empty())
    return refuse(AttachFailure::EmptyPath, "cannot attach a file with an empty path");

  // A symlinked file is written in place: everything happens beside its target.
  std::error_code ec;
  const std::string target = symlinkTarget(path);
  const bool writing = access == Access::ReadWrite;

  if (writing) {
    const fs::path folder = fs::path(target).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    // Without a lock file (a folder that cannot be written) there is no second writer to
    // keep out either; the first save reports the folder.
    const std::string lock = lockPath(target);
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      if (err == EWOULDBLOCK)
        return refuse(AttachFailure::Locked,
                      path + " is in use by another korvane process (it holds " + lock +
                          "); close that one first");
      releaseLock();
    }
  }

  ReadResult main = readPrefsFile(target);
  if (main.status == ReadStatus::Refused)
    return refuse(AttachFailure::Unreadable,
                  path + " cannot be used: " + main.failure + " (nothing was changed)");
  path_ = path;
  target_ = target;
  {
    struct stat info {};
    mode_ = ::stat(target_.c_str(), &info) == 0 ? (info.st_mode & 07777) : newFileMode();
  }
  if (writing) {
    // Only the lock holder may clear up: another writer's save may be in progress otherwise.
    prefs_io::removeLeftoverTemporaries(target_);
    prefs_io::removeLeftoverTemporaries(backupPath(target_));
  }

  auto adopt = [this](ReadResult& read) {
    ints_ = std::move(read.contents.ints);
    floats_ = std::move(read.contents.floats);
    strings_ = std::move(read.contents.strings);
    keptEntries_ = std::move(read.contents.keptEntries);
    keptSections_ = std::move(read.contents.keptSections);
  };

  if (main.status == ReadStatus::Loaded) {
    adopt(main);
    known_ = main.stamp;
    if (!main.skipped.empty()) {
      log::error("prefs: " + path_ + ": " + std::to_string(main.skipped.size()) +
                 " value(s) cannot be used and read as the default; they stay in the file "
                 "until the game writes their keys: " +
                 joinProblems(main.skipped));
    }
    return true;
  }
  known_ = FileStamp{};

  // From here on the main file is missing or unusable; the backup may stand in for it.
  const std::string backup = backupPath(target_);
  ReadResult fallback = readPrefsFile(backup);
  if (fallback.status == ReadStatus::Loaded) adopt(fallback);

  if (main.status == ReadStatus::Missing) {
    if (fallback.status == ReadStatus::Loaded) {
      dirty_ = writing;
      log::info("prefs: " + path_ + " is missing; restored its backup " + backup +
                skippedNote(fallback));
    } else if (fallback.status != ReadStatus::Missing) {
      log::error("prefs: " + path_ + " is missing and its backup " + backup + " is unusable (" +
                 fallback.failure + "); starting empty");
    }
    return true;
  }

  failure_ = AttachFailure::Damaged;
  std::string line = "prefs: " + path_ + " is unusable (" + main.failure + "); ";
  const std::string aside = corruptPath(target_);
  if (!writing) {
    line += "left it as it is (read only); ";
  } else if (::rename(target_.c_str(), aside.c_str()) == 0) {
    line += "moved it to " + aside + "; ";
  } else {
    line += "could not move it to " + aside + " (" + errnoText(errno) + "); ";
  }
  if (fallback.status == ReadStatus::Loaded) {
    line += "loaded the backup " + backup + skippedNote(fallback);
  } else if (fallback.status != ReadStatus::Missing) {
    line += "the backup " + backup + " is unusable too (" + fallback.failure + "); starting empty";
  } else {
    line += "no backup, starting empty";
  }
  log::error(line);
  dirty_ = writing;
  return false;
}

void PrefsStore::detach() {
  releaseLock();
  path_.clear();
  target_.clear();
  known_ = FileStamp{};
}

void PrefsStore::keepExternalChange() {
  FileStamp now = stampOf(target_);
  if (!now.exists || now == known_) return;
  std::string bytes;
  if (io::readDataFile(target_, bytes).status != io::ReadStatus::Ok) return;
  if (known_.exists && hashOf(bytes) == known_.contentHash) return;  // touched, not changed
  std::string aside = externalPrefix(target_) + utcStamp();
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = externalPrefix(target_) + utcStamp() + "-" + std::to_string(n);
  std::string error;
  if (prefs_io::replaceFile(aside, bytes, error, mode_)) {
    log::error("prefs: " + path_ +
               " was changed by another program since the game read it; kept "
               "that version as " +
               aside + " and saved the game's state over it");
  } else {
    log::error("prefs: " + path_ +
               " was changed by another program since the game read it and "
               "could not be kept (" +
               error + "); saving the game's state over it");
  }
}

bool PrefsStore::flushIfDue() {
  if (!attached() || !dirty_) return true;
  if (failing() && std::chrono::steady_clock::now() < retryAt_) return false;
  return flush();
}

bool PrefsStore::flush() {
  if (!attached()) {
    log::error("prefs: cannot save: no file attached");
    return false;
  }
  if (access_ == Access::ReadOnly) {
    log::error("prefs: cannot save " + path_ + ": it is attached read only");
    return false;
  }

  std::string notSaved;
  std::size_t notSavedCount = 0;
  auto writeInt = [](const std::string&, int value, std::string& out) {
    out = std::to_string(value);
    return true;
  };
  auto writeFloat = [&](const std::string& key, float value, std::string& out) {
    // JSON has no infinities or NaN; such a value lives on in memory only.
    if (!std::isfinite(value)) {
      if (notSavedCount++ < kMaxListedProblems)
        notSaved += (notSaved.empty() ? "" : ", ") + quoted(key);
      return false;
    }
    out = jsonText(Json(static_cast<double>(value)));
    return true;
  };
  auto writeString = [](const std::string&, const std::string& value, std::string& out) {
    // Bytes that are not UTF-8 become U+FFFD rather than making the save fail.
    out = jsonText(Json(value));
    return true;
  };
  auto kept = [this](const char* section) -> const std::map<std::string, std::string>* {
    auto it = keptEntries_.find(section);
    return it == keptEntries_.end() ? nullptr : &it->second;
  };
  std::string text = "{\n";
  auto sectionOrKept = [&](const char* name, auto& values, auto write) {
    // A known section the file held as something else than an object stays so until the
    // store has values of that type.
    auto whole = keptSections_.find(name);
    if (values.empty() && whole != keptSections_.end()) {
      text += "  " + jsonText(Json(name)) + ": " + whole->second;
    } else {
      writeSection(text, name, values, kept(name), write);
    }
  };
  sectionOrKept(kIntSection, ints_, writeInt);
  text += ",\n";
  sectionOrKept(kFloatSection, floats_, writeFloat);
  text += ",\n";
  sectionOrKept(kStringSection, strings_, writeString);
  for (const auto& [name, raw] : keptSections_) {
    if (name == kIntSection || name == kFloatSection || name == kStringSection) continue;
    text += ",\n  " + jsonText(Json(name)) + ": " + raw;
  }
  text += "\n}\n";
  if (notSavedCount > kMaxListedProblems)
    notSaved += " and " + std::to_string(notSavedCount - kMaxListedProblems) + " more";
  if (notSaved != lastNotSaved_ && !notSaved.empty())
    log::error("prefs: not saving non-finite float value(s) of " + notSaved);
  lastNotSaved_ = notSaved;

  auto failed = [this](const std::string& why) {
    if (failedAttempts_++ == 0) {
      log::error("prefs: cannot save " + path_ + ": " + why +
                 " (changes kept in memory; retrying now and then, the old file stays as it was)");
      retryDelay_ = kFirstRetryDelay;
    } else {
      retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
    }
    retryAt_ = std::chrono::steady_clock::now() + retryDelay_;
    return false;
  };

  const fs::path folder = fs::path(target_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failed("cannot create folder " + folder.string() + ": " + ec.message());
  }
  keepExternalChange();
  std::string error;
  if (!prefs_io::replaceFile(target_, text, error, mode_)) return failed(error);
  known_ = stampOf(target_);
  known_.contentHash = hashOf(text);
  dirty_ = false;
  if (failedAttempts_ > 0) {
    log::info("prefs: saved " + path_ + " again after " + std::to_string(failedAttempts_) +
              " failed attempt(s)");
    failedAttempts_ = 0;
  }
  if (!prefs_io::replaceFile(backupPath(target_), text, error, mode_)) {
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
