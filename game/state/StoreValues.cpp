/*
 * Builds indexed keys and passes integers to and from the preferences store, holding nothing
 * itself. Counter updates read, add with clamping, then write back.
 */
#include "game/state/StoreValues.h"

#include <cstdint>
#include <limits>

#include "engine/prefs/Prefs.h"

namespace game::state {

std::string indexedKey(std::string_view prefix, int index) {
  std::string key(prefix);
  key += std::to_string(index);
  return key;
}

int readInt(const std::string& key) {
  return engine::Prefs::getInt(key);
}

void writeInt(const std::string& key, int value) {
  engine::Prefs::setInt(key, value);
}

int readIndexed(std::string_view prefix, int index) {
  return engine::Prefs::getInt(indexedKey(prefix, index));
}

void writeIndexed(std::string_view prefix, int index, int value) {
  engine::Prefs::setInt(indexedKey(prefix, index), value);
}

int saturatingAdd(int a, int b) {
  // The sum is formed in 64 bits because int overflow is undefined: the int maximum plus 1 stays
  // exact here and is then clamped back to the maximum.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int addToStoredInt(const std::string& key, int delta) {
  const int value = saturatingAdd(engine::Prefs::getInt(key), delta);
  engine::Prefs::setInt(key, value);
  return value;
}

}  // namespace game::state
