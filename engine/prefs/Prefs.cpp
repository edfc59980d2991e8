#include "engine/prefs/Prefs.h"

#include "engine/prefs/PrefsStore.h"

namespace engine {

PrefsStore& Prefs::store() {
  static PrefsStore instance;
  return instance;
}

int Prefs::getInt(const std::string& key, int defaultValue) {
  return store().getInt(key, defaultValue);
}

float Prefs::getFloat(const std::string& key, float defaultValue) {
  return store().getFloat(key, defaultValue);
}

std::string Prefs::getString(const std::string& key, const std::string& defaultValue) {
  return store().getString(key, defaultValue);
}

void Prefs::setInt(const std::string& key, int value) {
  store().setInt(key, value);
}
void Prefs::setFloat(const std::string& key, float value) {
  store().setFloat(key, value);
}
void Prefs::setString(const std::string& key, const std::string& value) {
  store().setString(key, value);
}

bool Prefs::hasKey(const std::string& key) {
  return store().hasKey(key);
}
void Prefs::deleteKey(const std::string& key) {
  store().deleteKey(key);
}
void Prefs::deleteAll() {
  store().clear();
}

void Prefs::save() {
  // In memory only until a file is attached; nothing to write then. After a failed save the
  // store waits a while before it tries again.
  if (store().attached() && store().dirty()) store().flushIfDue();
}

}  // namespace engine
