#pragma once
// Int, float and string values by key, kept in memory and optionally backed by one JSON file.
// A key lives under one type at a time: writing it with another type moves it. A key never
// written, or held with another type, reads as the caller's default.
#include <map>
#include <string>

namespace engine {

class PrefsStore {
 public:
  using IntMap = std::map<std::string, int>;
  using FloatMap = std::map<std::string, float>;
  using StringMap = std::map<std::string, std::string>;

  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;

  // Writing a value the key already holds changes nothing and leaves the store clean.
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

  // Links the store to `path` and replaces the contents with the file's. A missing file
  // gives an empty store (or the backup's contents when only the backup survived). A file
  // that cannot be read or parsed is moved to "<path>.corrupt" and the backup
  // "<path>.bak" is loaded instead, if usable; then false is returned. Values of the wrong
  // type inside the file are skipped and reported. An empty path is refused (false, nothing
  // changes).
  bool attachFile(const std::string& path);
  // Unlinks the file; the values stay in memory.
  void detach();
  bool attached() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  // True while there are changes the attached file does not hold yet.
  bool dirty() const { return dirty_; }
  // Writes the store to the attached file atomically, then refreshes the backup. Clears the
  // dirty flag on success; on failure logs the reason and stays dirty.
  bool flush();

  // $XDG_DATA_HOME/korvane/prefs.json, else ~/.local/share/korvane/prefs.json.
  static std::string defaultPath();
  static std::string backupPath(const std::string& path) { return path + ".bak"; }
  static std::string corruptPath(const std::string& path) { return path + ".corrupt"; }

 private:
  IntMap ints_;
  FloatMap floats_;
  StringMap strings_;
  std::string path_;
  bool dirty_ = false;
};

}  // namespace engine
