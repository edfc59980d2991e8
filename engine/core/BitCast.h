#pragma once
// The bits of one trivially copyable value read as another type of the same size
// (std::bit_cast, which libc++ 13 lacks).
#include <cstring>
#include <type_traits>

namespace engine {

template <class To, class From>
To bitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "bitCast needs types of the same size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace engine
