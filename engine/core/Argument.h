#pragma once
// Values that scene bindings and automation commands pass to registered operations.
#include <any>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// A scalar argument stored in scene data (button bindings, messages from scripts).
using Argument = std::variant<std::monostate, int, float, bool, std::string>;

// Converts an argument to std::any for an operation call.
std::any toAny(const Argument& argument);

// Reads a call argument as P, converting between the scalar kinds; throws
// std::bad_any_cast when the value cannot become a P.
template <class P>
P argumentAs(const std::any& value) {
  using V = std::decay_t<P>;
  if (const V* direct = std::any_cast<V>(&value)) return *direct;
  if constexpr (std::is_arithmetic_v<V>) {
    if (auto* i = std::any_cast<int>(&value)) return static_cast<V>(*i);
    if (auto* f = std::any_cast<float>(&value)) return static_cast<V>(*f);
    if (auto* d = std::any_cast<double>(&value)) return static_cast<V>(*d);
    if (auto* b = std::any_cast<bool>(&value)) return static_cast<V>(*b);
    if (auto* l = std::any_cast<long>(&value)) return static_cast<V>(*l);
  }
  if constexpr (std::is_same_v<V, std::string>) {
    if (auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
  }
  throw std::bad_any_cast();
}

}  // namespace engine
