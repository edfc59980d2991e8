#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsStore.h"

namespace engine {

PrefsStore& PlayerPrefs::store() {
  static PrefsStore instance;
  return instance;
}

int PlayerPrefs::getInt(const std::string& key, int defaultValue) {
  return store().getInt(key, defaultValue);
}

float PlayerPrefs::getFloat(const std::string& key, float defaultValue) {
  return store().getFloat(key, defaultValue);
}

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
  return store().getString(key, defaultValue);
}

void PlayerPrefs::setInt(const std::string& key, int value) {
  store().setInt(key, value);
}
void PlayerPrefs::setFloat(const std::string& key, float value) {
  store().setFloat(key, value);
}
void PlayerPrefs::setString(const std::string& key, const std::string& value) {
  store().setString(key, value);
}

bool PlayerPrefs::hasKey(const std::string& key) {
  return store().hasKey(key);
}
void PlayerPrefs::deleteKey(const std::string& key) {
  store().deleteKey(key);
}
void PlayerPrefs::deleteAll() {
  store().clear();
}

void PlayerPrefs::save() {
  // In memory only until a file is attached; nothing to write then. After a failed save the
  // store waits a while before it tries again.
  if (store().attached() && store().dirty()) store().flushIfDue();
}

}  // namespace engine
