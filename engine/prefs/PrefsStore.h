#pragma once
// Int, float and string values by key, kept in memory and optionally backed by one JSON file.
// A key lives under one type at a time: writing it with another type moves it. A key never
// written, or held with another type, reads as the caller's default.
//
// One store writes its file: attaching for writing takes an exclusive lock (a lock file
// beside it) for as long as the file stays attached, so a second process on the same file
// is refused, and so is a file whose lock cannot be taken. A file changed underneath by
// another program (its contents, whatever its size and time say) is kept beside it before
// the store writes over it, and entries of the file the store cannot use are written back
// as they were, so that nothing in the file is lost silently.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class PrefsStore {
 public:
  using IntMap = std::map<std::string, int>;
  using FloatMap = std::map<std::string, float>;
  using StringMap = std::map<std::string, std::string>;

  enum class Access {
    ReadWrite,  // locked, flushed by the game
    ReadOnly,   // read only: no lock, nothing on disk is moved or written
  };
  // Why the last attachFile() did not simply load the file.
  enum class AttachFailure {
    None,
    Damaged,       // unusable file moved aside; the backup (or nothing) was loaded; attached
    Locked,        // another process holds the file; not attached
    LockUnusable,  // the lock file cannot be taken (a folder, a symlink, ...); not attached
    Unreadable,    // no permission to read, or a folder, a FIFO, a device or a socket
    EmptyPath,     // not attached
  };

  PrefsStore() = default;
  // Releases the lock.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;

  // Writing a value the key already holds changes nothing and leaves the store clean. A
  // write also replaces any entry of the key the file held in a form the store could not use.
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  // Removes every key (the file keeps its contents until the next flush).
  void clear();

  const IntMap& ints() const { return ints_; }
  const FloatMap& floats() const { return floats_; }
  const StringMap& strings() const { return strings_; }

  // Links the store to `path` and replaces the contents with the file's. A symlink is
  // followed: its target is the file read and written, and the backup, lock and set-aside
  // files sit beside the target. A missing file gives an empty store (or the backup's
  // contents when only the backup survived). A regular file that cannot be parsed (or
  // breaks the JSON limits) is moved to "<path>.corrupt" and the backup "<path>.bak" is
  // loaded instead, if usable; then false is returned (Damaged, still attached). Entries of
  // the wrong type or out of range are reported once, read as the default, and kept in the
  // file. A key written twice in one object is reported once, the last value is used, and
  // the file as it was is kept as "<path>.duplicate-keys-<UTC time>" before the first save.
  // Refused, returning false and leaving the store detached and empty with a one-line reason
  // in attachError(): an empty path, a file another process holds (Locked), a lock file
  // that exists but cannot be locked (LockUnusable), a file that may not be read or is not
  // a regular file (Unreadable); nothing on disk is moved then.
  bool attachFile(const std::string& path, Access access = Access::ReadWrite);
  AttachFailure attachFailure() const { return failure_; }
  const std::string& attachError() const { return attachError_; }
  // Unlinks the file and releases the lock; the values stay in memory.
  void detach();
  bool attached() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The file actually read and written (the symlink's target for a symlinked path).
  const std::string& target() const { return target_; }

  // True while there are changes the attached file does not hold yet.
  bool dirty() const { return dirty_; }
  // Writes the store to the attached file atomically (keeping its mode), then refreshes the
  // backup. First, a file changed underneath since the last load or save (its contents
  // differ from what the store read or wrote) is kept as "<path>.external-<UTC time>" and
  // reported, and a damaged file that could not be moved aside at attach is moved aside
  // now. Clears the dirty flag on success; on failure stays dirty, logs the reason once for
  // a run of failures and waits before the next attempt of flushIfDue(); the first success
  // after failures is reported too. A backup that cannot be refreshed is reported the same
  // way: once, and again when it is refreshed after failures. False in read-only access.
  bool flush();
  // flush() when dirty and not waiting after a failed attempt (the frame loop calls this).
  bool flushIfDue();
  // True after a failed flush until one succeeds.
  bool failing() const { return failedAttempts_ > 0; }

  // $XDG_DATA_HOME/korvane/prefs.json, else ~/.local/share/korvane/prefs.json.
  static std::string defaultPath();
  static std::string backupPath(const std::string& path) { return path + ".bak"; }
  static std::string corruptPath(const std::string& path) { return path + ".corrupt"; }
  static std::string lockPath(const std::string& path) { return path + ".lock"; }
  static std::string externalPrefix(const std::string& path) { return path + ".external-"; }
  static std::string duplicatesPrefix(const std::string& path) { return path + ".duplicate-keys-"; }

  // Waits after failed flushes: the first, then doubling up to the last.
  static constexpr std::chrono::milliseconds kFirstRetryDelay{500};
  static constexpr std::chrono::milliseconds kLongestRetryDelay{30000};

  // What the store knows of the file on disk, to notice another writer: whether it was
  // there and a hash of its bytes (an edit that keeps the size and the time still shows).
  struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::size_t contentHash = 0;
    bool sameContents(const FileStamp& o) const {
      return exists == o.exists && (!exists || (size == o.size && contentHash == o.contentHash));
    }
  };
  // Entries of the file kept as they were: section -> key -> JSON text, and whole sections
  // the store does not know (or that are not objects) by name.
  using KeptEntries = std::map<std::string, std::map<std::string, std::string>>;
  using KeptSections = std::map<std::string, std::string>;

 private:
  void forget(const std::string& key);
  bool refuse(AttachFailure why, std::string line);
  // Before a save: keeps what is on disk if it is not what the store last read or wrote,
  // moves a damaged file still in place aside, and keeps a file with keys written twice.
  // False with the reason when any of these cannot be done (the save then fails).
  bool keepWhatIsOnDisk(std::string& error);
  // Writes `bytes` to a new "<prefix><UTC time>" file; false with the reason.
  bool keepCopy(const std::string& prefix, const std::string& bytes, std::string& aside,
                std::string& error);
  void releaseLock();

  IntMap ints_;
  FloatMap floats_;
  StringMap strings_;
  KeptEntries keptEntries_;
  KeptSections keptSections_;
  std::string path_;
  std::string target_;
  Access access_ = Access::ReadWrite;
  AttachFailure failure_ = AttachFailure::None;
  std::string attachError_;
  int lockFd_ = -1;
  unsigned mode_ = 0644;
  FileStamp known_;
  // A damaged file the attach could not move aside (it is moved at the first save).
  bool damagedInPlace_ = false;
  FileStamp damaged_;
  // Keys written twice in the loaded file: keep the file's text before the first save.
  bool keepDuplicates_ = false;
  bool dirty_ = false;
  int backupFailures_ = 0;
  std::chrono::milliseconds backupRetryDelay_{0};
  std::chrono::steady_clock::time_point backupRetryAt_{};
  std::string lastNotSaved_;
  int failedAttempts_ = 0;
  std::chrono::milliseconds retryDelay_{0};
  std::chrono::steady_clock::time_point retryAt_{};
};

}  // namespace engine
