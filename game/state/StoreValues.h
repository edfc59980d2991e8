#pragma once
// Small helpers shared by the progress-store accessors: indexed keys and overflow-safe
// counters kept in the preferences store.
#include <string>
#include <string_view>

namespace game::state {

// The key of an indexed value: the prefix followed by the decimal index ("Assault" + 2 is
// "Assault2").
std::string indexedKey(std::string_view prefix, int index);

// An integer in the store (0 when never written) and its write, plain or indexed.
int readInt(const std::string& key);
void writeInt(const std::string& key, int value);
int readIndexed(std::string_view prefix, int index);
void writeIndexed(std::string_view prefix, int index, int value);

// a + b, held at the limits of int instead of overflowing.
int saturatingAdd(int a, int b);

// Stores the integer under key plus delta (held at the limits of int) and returns it.
int addToStoredInt(const std::string& key, int delta);

}  // namespace game::state
