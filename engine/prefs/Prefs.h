#pragma once
// The game's preferences store: int, float and string values by key.
// A key never written, or written with another type, reads as the default.
#include <string>

namespace engine {

class PrefsStore;

class Prefs {
 public:
  static int getInt(const std::string& key, int defaultValue = 0);
  static float getFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string getString(const std::string& key, const std::string& defaultValue = "");
  static void setInt(const std::string& key, int value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();
  // Flushes to disk now when there are unsaved changes (after a failed save, once its wait
  // is over).
  static void save();

  // The store behind the static calls (one per process; in memory until a file is attached).
  static PrefsStore& store();
};

}  // namespace engine
