#pragma once
// Int, float and string values by key, kept in memory and optionally backed by one JSON file.
// A key lives under one type at a time: writing it with another type moves it. A key never
// written, or held with another type, reads as the caller's default.
//
// One store writes its file: attaching for writing takes an exclusive lock (a lock file
// beside it) for as long as the file stays attached, so a second process on the same file
// is refused. A file changed underneath by another program is kept beside it before the
// store writes over it, and entries of the file the store cannot use are written back as
// they were, so that nothing in the file is lost silently.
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
    Damaged,     // unusable file moved aside; the backup (or nothing) was loaded; attached
    Locked,      // another process holds the file; not attached
    Unreadable,  // no permission to read, or a FIFO, a device or a socket; not attached
    EmptyPath,   // not attached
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
  // contents when only the backup survived). A file that cannot be parsed (or breaks the
  // JSON limits) is moved to "<path>.corrupt" and the backup "<path>.bak" is loaded
  // instead, if usable; then false is returned (Damaged, still attached). Entries of the
  // wrong type or out of range are reported once, read as the default, and kept in the file.
  // Refused, returning false and leaving the store detached and empty with a one-line reason
  // in attachError(): an empty path, a file another process holds (Locked), a file that may
  // not be read or is not a regular file or folder (Unreadable).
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
  // backup. First, a file changed underneath since the last load or save is kept as
  // "<path>.external-<UTC time>" and reported. Clears the dirty flag on success; on failure
  // stays dirty, logs the reason once for a run of failures and waits before the next
  // attempt of flushIfDue(); the first success after failures is reported too. False in
  // read-only access.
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

  // Waits after failed flushes: the first, then doubling up to the last.
  static constexpr std::chrono::milliseconds kFirstRetryDelay{500};
  static constexpr std::chrono::milliseconds kLongestRetryDelay{30000};

  // What the store knows of the file on disk, to notice another writer.
  struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0;
    std::size_t contentHash = 0;
    bool operator==(const FileStamp& o) const {
      return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
             modifiedNs == o.modifiedNs;
    }
  };
  // Entries of the file kept as they were: section -> key -> JSON text, and whole sections
  // the store does not know (or that are not objects) by name.
  using KeptEntries = std::map<std::string, std::map<std::string, std::string>>;
  using KeptSections = std::map<std::string, std::string>;

 private:
  void forget(const std::string& key);
  bool refuse(AttachFailure why, std::string line);
  void keepExternalChange();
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
  bool dirty_ = false;
  std::string lastNotSaved_;
  int failedAttempts_ = 0;
  std::chrono::milliseconds retryDelay_{0};
  std::chrono::steady_clock::time_point retryAt_{};
};

}  // namespace engine
