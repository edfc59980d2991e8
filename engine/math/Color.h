/*
 * Holds a colour as a plain aggregate of four floats, with named presets usable in constant
 * expressions.
 */
#pragma once
// An RGBA colour with components in 0..1.
namespace engine {

struct Color {
  // A default-constructed colour is opaque white, not transparent black as clear() gives.
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
