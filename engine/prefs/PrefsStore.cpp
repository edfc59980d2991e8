#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/io/JsonLimits.h"
#include "engine/io/NumberText.h"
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
  std::string failure;                  // why the file is unusable or refused
  std::vector<std::string> skipped;     // values left out of a loaded file
  std::vector<std::string> duplicates;  // keys written twice in one object
  PrefsStore::FileStamp stamp;          // of the file read (no hash when it was not read)
};

ReadResult unusable(std::string why, const PrefsStore::FileStamp& stamp = {}) {
  ReadResult result;
  result.status = ReadStatus::Unusable;
  result.failure = std::move(why);
  result.stamp = stamp;
  return result;
}

// The text of a JSON value, exactly as it is written back.
std::string jsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The stamp of bytes read from (or written to) the file.
PrefsStore::FileStamp stampOf(std::string_view bytes) {
  PrefsStore::FileStamp stamp;
  stamp.exists = true;
  stamp.size = bytes.size();
  stamp.contentHash = std::hash<std::string_view>()(bytes);
  return stamp;
}

// The stamp of a file that is there but was not read (too large): its size only.
PrefsStore::FileStamp sizeStampOf(const std::string& path) {
  struct stat info {};
  PrefsStore::FileStamp stamp;
  if (::stat(path.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  return stamp;
}

// The whole file as bytes. Missing: no file (or a missing folder on the way). Refused: it
// may not be read, or it is a folder, a FIFO, a device or a socket: what the user pointed
// at is not a damaged preferences file, so nothing is moved aside. A regular file too
// large or one that fails while being read is Unusable.
ReadResult readBytes(const std::string& path, std::string& bytes) {
  io::ReadResult read = io::readDataFile(path, bytes);
  ReadResult result;
  switch (read.status) {
    case io::ReadStatus::Ok:
      result.status = ReadStatus::Loaded;
      result.stamp = stampOf(bytes);
      return result;
    case io::ReadStatus::Missing:
      return result;
    case io::ReadStatus::Denied:
    case io::ReadStatus::NotAFile:
      result.status = ReadStatus::Refused;
      result.failure = read.error;
      return result;
    case io::ReadStatus::TooLarge:
    case io::ReadStatus::Failed:
      break;
  }
  return unusable(read.error, sizeStampOf(path));
}

// Notes every key written twice in one object while the parser reads: the parser keeps the
// last value, so the earlier ones would be dropped by the next save.
class DuplicateKeys {
 public:
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!open_.empty()) open_.pop_back();
        break;
      case Json::parse_event_t::key: {
        std::string key = parsed.get<std::string>();
        if (depth == 1) section_ = key;
        if (!open_.empty() && !open_.back().insert(key).second) {
          const std::string& name = key;
          const std::string& section = section_;
          found_.push_back(depth == 1   ? "section " + quoted(name)
                           : depth == 2 ? quoted(name) + " in " + quoted(section)
                                        : quoted(name) + " inside " + quoted(section));
        }
        break;
      }
      default:
        break;
    }
    return true;
  }
  std::vector<std::string> take() { return std::move(found_); }

 private:
  std::vector<std::set<std::string>> open_;  // the keys of each object being read
  std::string section_;
  std::vector<std::string> found_;
};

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
    const double d = value.get<double>();
    // Up to the largest double that still rounds to a finite float; and a number that is
    // not zero must not round to zero, or the next save would change it.
    constexpr double kBeyondFloat =
        static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::isfinite(d) && std::fabs(d) < kBeyondFloat && (d == 0 || static_cast<float>(d) != 0)) {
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
                        std::to_string(limit.column) + ": " + limit.message,
                    result.stamp);
  }
  // Objects keyed by a sorted map: loading stays n log n in the number of keys.
  Json doc;
  DuplicateKeys duplicates;
  try {
    doc = Json::parse(bytes, std::ref(duplicates));
  } catch (const nlohmann::json::exception& e) {
    return unusable(parseFailure(e), result.stamp);
  }
  if (!doc.is_object()) {
    return unusable(std::string("the top level is ") + doc.type_name() + ", not an object",
                    result.stamp);
  }
  result.duplicates = duplicates.take();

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

// A float as the shortest decimal text that the file's reader (a double, rounded to a
// float) reads back as the very same float: 0.35f is "0.35", 1e-40f is "1e-40". A whole
// number keeps a ".0" so that the file shows it is a float.
std::string floatText(float value) {
  char buffer[64];
  auto written = toChars(buffer, buffer + sizeof buffer, value);
  double back = 0;
  fromChars(buffer, written.ptr, back);
  if (!sameFloat(static_cast<float>(back), value))
    written = toChars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                      std::numeric_limits<float>::max_digits10);
  std::string text(buffer, written.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// What became of the lock file beside the store's file.
enum class LockOutcome {
  Taken,     // this process holds it
  Absent,    // there is none and none can be made (a folder that cannot be written)
  Held,      // another process holds it
  Unusable,  // it is there but cannot be locked (a folder, a symlink, a FIFO, ...)
};

// Opens and locks `lock` without following a symlink or blocking on a FIFO. A lock file
// that may not be written is locked through a read-only descriptor: flock needs no more.
LockOutcome lockFile(const std::string& lock, int& fd, std::string& why) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  fd = ::open(lock.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
    fd = ::open(lock.c_str(), O_RDONLY | kFlags);
  if (fd < 0) {
    const int err = errno;
    struct stat info {};
    if (::lstat(lock.c_str(), &info) != 0) {
      // Nobody can hold a lock file that is not there.
      if (errno == ENOENT || errno == ENOTDIR) return LockOutcome::Absent;
      why = "cannot open it: " + errnoText(err);
    } else if (S_ISLNK(info.st_mode)) {
      why = "it is a symlink, not a regular file";
    } else if (!S_ISREG(info.st_mode)) {
      why = "it is " + io::kindOfFile(info.st_mode) + ", not a regular file";
    } else {
      why = "cannot open it: " + errnoText(err);
    }
    return LockOutcome::Unusable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = "it is " + io::kindOfFile(info.st_mode) + ", not a regular file";
    ::close(fd);
    fd = -1;
    return LockOutcome::Unusable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    fd = -1;
    if (err == EWOULDBLOCK) return LockOutcome::Held;
    why = "cannot lock it: " + errnoText(err);
    return LockOutcome::Unusable;
  }
  return LockOutcome::Taken;
}

std::string heldMessage(const std::string& path, const std::string& lock) {
  return path + " is in use by another korvane process (it holds " + lock +
         "); close that one first";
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
  backupFailures_ = 0;
  damagedInPlace_ = false;
  damaged_ = FileStamp{};
  keepDuplicates_ = false;
  lastNotSaved_.clear();
  access_ = access;
  if (path.empty())
    return refuse(AttachFailure::EmptyPath, "cannot attach a file with an empty path");

  // A symlinked file is written in place: everything happens beside its target.
  std::error_code ec;
  const std::string target = symlinkTarget(path);
  const bool writing = access == Access::ReadWrite;

  // A folder, a FIFO or a device is no preferences file: refused before anything is made
  // beside it (a lock file) or moved.
  {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      return refuse(AttachFailure::Unreadable, path + " cannot be used: it is " +
                                                   io::kindOfFile(info.st_mode) +
                                                   ", not a regular file (nothing was changed)");
  }
  if (writing) {
    const fs::path folder = fs::path(target).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const std::string lock = lockPath(target);
    std::string why;
    switch (lockFile(lock, lockFd_, why)) {
      case LockOutcome::Taken:
      case LockOutcome::Absent:  // flush() tries again; the save reports the folder
        break;
      case LockOutcome::Held:
        return refuse(AttachFailure::Locked, heldMessage(path, lock));
      case LockOutcome::Unusable:
        return refuse(AttachFailure::LockUnusable, path + " cannot be used: its lock file " + lock +
                                                       " cannot be taken: " + why +
                                                       " (nothing was changed)");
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
    if (!main.duplicates.empty()) {
      keepDuplicates_ = writing;
      log::error("prefs: " + path_ + ": " + std::to_string(main.duplicates.size()) +
                 " key(s) written twice, the last value is used: " + joinProblems(main.duplicates) +
                 (writing ? "; the file as it is now is kept as " + duplicatesPrefix(target_) +
                                "<UTC time> before the game first saves"
                          : "; left the file as it is (read only)"));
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
    // Left in place, it is moved aside before the first save (which cannot write this
    // folder either while the move fails), never taken for another program's change.
    line += "could not move it to " + aside + " (" + errnoText(errno) +
            "; it stays until a save can move it); ";
    damagedInPlace_ = true;
    damaged_ = main.stamp;
    known_ = main.stamp;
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

bool PrefsStore::keepCopy(const std::string& prefix, const std::string& bytes, std::string& aside,
                          std::string& error) {
  aside = prefix + utcStamp();
  std::error_code ec;
  for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
    aside = prefix + utcStamp() + "-" + std::to_string(n);
  return prefs_io::replaceFile(aside, bytes, error, mode_);
}

bool PrefsStore::keepWhatIsOnDisk(std::string& error) {
  std::string bytes;
  const io::ReadResult read = io::readDataFile(target_, bytes);
  FileStamp now;
  if (read.status == io::ReadStatus::Ok) {
    now = stampOf(bytes);
  } else if (read.status != io::ReadStatus::Missing) {
    now = sizeStampOf(target_);
  }
  if (damagedInPlace_ && now.exists &&
      (read.status != io::ReadStatus::Ok || now.sameContents(damaged_))) {
    const std::string aside = corruptPath(target_);
    if (::rename(target_.c_str(), aside.c_str()) != 0) {
      error = "cannot move the unusable file aside to " + aside + ": " + errnoText(errno);
      return false;
    }
    log::info("prefs: moved the unusable " + path_ + " to " + aside + " before saving");
    damagedInPlace_ = false;
    keepDuplicates_ = false;
    return true;
  }
  damagedInPlace_ = false;
  std::string aside;
  if (now.sameContents(known_)) {
    // What the store read, unchanged: keep it first if the parser dropped repeated keys.
    if (keepDuplicates_ && now.exists &&
        !keepCopy(duplicatesPrefix(target_), bytes, aside, error)) {
      error = "cannot keep the file with keys written twice: " + error;
      return false;
    }
    keepDuplicates_ = false;
    return true;
  }
  keepDuplicates_ = false;
  if (!now.exists) return true;  // removed by another program: nothing to keep
  if (read.status != io::ReadStatus::Ok) {
    error = path_ + " was changed by another program and cannot be read to keep it (" + read.error +
            ")";
    return false;
  }
  if (!keepCopy(externalPrefix(target_), bytes, aside, error)) {
    error = path_ + " was changed by another program since the game read it and cannot be kept (" +
            error + ")";
    return false;
  }
  log::error("prefs: " + path_ +
             " was changed by another program since the game read it; kept that version as " +
             aside + " and saved the game's state over it");
  // That version is safe now: a save that fails and is tried again does not copy it again.
  known_ = now;
  return true;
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
    out = floatText(value);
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
  // Attached where no lock file could be made: the lock is taken before the first write.
  if (lockFd_ < 0) {
    const std::string lock = lockPath(target_);
    std::string why;
    switch (lockFile(lock, lockFd_, why)) {
      case LockOutcome::Taken:
      case LockOutcome::Absent:
        break;
      case LockOutcome::Held:
        return failed(heldMessage(path_, lock));
      case LockOutcome::Unusable:
        return failed("its lock file " + lock + " cannot be taken: " + why);
    }
  }
  std::string error;
  if (!keepWhatIsOnDisk(error)) return failed(error);
  if (!prefs_io::replaceFile(target_, text, error, mode_)) return failed(error);
  known_ = stampOf(text);
  dirty_ = false;
  if (failedAttempts_ > 0) {
    log::info("prefs: saved " + path_ + " again after " + std::to_string(failedAttempts_) +
              " failed attempt(s)");
    failedAttempts_ = 0;
  }
  // The backup is refreshed with the same patience as the file: a failure is reported
  // once, retried after a wait, and its recovery reported.
  const auto now = std::chrono::steady_clock::now();
  if (backupFailures_ > 0 && now < backupRetryAt_) return true;
  const std::string backup = backupPath(target_);
  if (!prefs_io::replaceFile(backup, text, error, mode_)) {
    if (backupFailures_++ == 0) {
      log::error("prefs: saved " + path_ + " but cannot refresh its backup " + backup + ": " +
                 error + " (retrying now and then)");
      backupRetryDelay_ = kFirstRetryDelay;
    } else {
      backupRetryDelay_ = std::min(backupRetryDelay_ * 2, kLongestRetryDelay);
    }
    backupRetryAt_ = now + backupRetryDelay_;
  } else if (backupFailures_ > 0) {
    log::info("prefs: refreshed the backup " + backup + " again after " +
              std::to_string(backupFailures_) + " failed attempt(s)");
    backupFailures_ = 0;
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
