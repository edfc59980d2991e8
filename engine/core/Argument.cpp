/*
 * Unwraps a variant into a std::any holding the same type; the monostate alternative becomes an
 * empty any.
 */
#include "engine/core/Argument.h"

namespace engine {

std::any toAny(const Argument& argument) {
  return std::visit(
      [](const auto& v) -> std::any {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
          return {};
        } else {
          return v;
        }
      },
      argument);
}

}  // namespace engine
