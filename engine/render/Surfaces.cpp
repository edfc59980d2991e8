/*
 * Computes the texels of the detail pictures and maps surface names to enum values.
 * surfacePicture() walks the texel centres and asks texel() for a colour and height, which are
 * built from layered lattice noise plus sine and threshold patterns, then packs them into bytes.
 * There is no stored state: the randomness comes from hashing grid coordinates with a seed taken
 * from the layer number. Changing a seed offset, a noise period or the order of the Surface values
 * therefore changes the pictures.
 */
#include "engine/render/Surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::render {
namespace {

constexpr int kSide = kSurfaceSide;
constexpr float kTau = 6.28318530718f;

// Plain has no row because both lookups below handle it themselves. The count must match the rows:
// a spare row would hold a null name, which cannot be compared with a std::string.
constexpr std::array<std::pair<const char*, Surface>, 15> kNames{{
    {"grass", Surface::Grass},
    {"rock", Surface::Rock},
    {"sand", Surface::Sand},
    {"snow", Surface::Snow},
    {"bark", Surface::Bark},
    {"leaves", Surface::Leaves},
    {"metal", Surface::Metal},
    {"concrete", Surface::Concrete},
    {"camo", Surface::Camo},
    {"fabric", Surface::Fabric},
    {"panel", Surface::Panel},
    {"mud", Surface::Mud},
    {"skin", Surface::Skin},
    {"glow", Surface::Glow},
    {"shadow", Surface::Shadow},
}};

// Scrambles the bits so that neighbouring cells get unrelated values. Every step can be undone
// (the multipliers are odd), so different inputs give different outputs; unsigned overflow simply
// wraps.
std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// A lattice value in 0..1 for a cell of a grid `period` cells wide (wrapped, so tileable).
float lattice(int x, int y, int period, std::uint32_t seed) {
  // The remainder of a negative number is negative in C++, so the period is added and the
  // remainder taken again: with period 4, -1 becomes 3 and 4 becomes 0.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  return float(mix(std::uint32_t(x) * 73856093U ^ std::uint32_t(y) * 19349663U ^ seed)) /
         4294967295.0f;
}

// Eases a 0..1 fraction with zero slope at both ends, which hides the grid lines between cells;
// 0.25 becomes about 0.156.
float smooth(float t) {
  return t * t * (3 - 2 * t);
}

// Value noise in 0..1 at (u, v) in 0..1, `period` cells across.
float noise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * float(period), y = v * float(period);
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
  // In the last cell x0 + 1 equals the period, and lattice() wraps it to 0, so the right edge
  // blends towards the left edge's values.
  const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
  const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Octaves of noise, each twice as fine and half as strong; 0..1.
float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Shifting the period keeps it a whole number of cells, so finer octaves still wrap; the seed
    // step stops them from repeating the same lattice.
    sum += noise(u, v, period << i, seed + std::uint32_t(i) * 101U) * weight;
    total += weight;
    weight *= 0.5f;
  }
  // Dividing by the weights used keeps the range: three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
  // At least one octave is needed, or this is 0 / 0.
  return sum / total;
}

struct Texel {
  float r, g, b, height;
};

Texel grey(float k, float height) {
  return {k, k, k, height};
}

// Each picture: the texel at (u, v) in 0..1. Brightness 0.5 keeps the object's colour.
Texel texel(int layer, float u, float v) {
  const auto seed = std::uint32_t(layer) * 7919U + 17U;
  const float n = fbm(u, v, 4, 5, seed);
  const float fine = noise(u, v, 64, seed + 3);
  // Switches on a plain int because surfaces and sheets share one numbering: Shadow is 15 and
  // Clouds follows at 16.
  switch (layer) {
    case int(Surface::Grass): {
      const float patches = fbm(u, v, 3, 3, seed + 9);
      const float blades = noise(u * 1.0f, v, 128, seed + 5);
      const float k = 0.34f + 0.22f * n + 0.16f * blades;
      // Dry yellowish patches among the green.
      return {k * (1 + 0.25f * patches), k * (1.02f - 0.05f * patches), k * (0.9f - 0.2f * patches),
              0.4f * n + 0.6f * blades};
    }
    case int(Surface::Rock): {
      // Folds the noise so that values near 0.5 become ridges near 1. The power below thins them
      // into cracks: 0.9 gives 0.43 but 0.7 only 0.06.
      const float ridges = 1 - std::abs(fbm(u, v, 3, 4, seed + 7) * 2 - 1);
      const float cracks = std::pow(ridges, 8.0f);
      const float k = 0.3f + 0.35f * n + 0.1f * fine - 0.22f * cracks;
      return {k * 1.02f, k, k * 0.97f, n - 0.4f * cracks};
    }
    case int(Surface::Sand): {
      const float ripple = 0.5f + 0.5f * std::sin(kTau * (v * 4 + 1.5f * fbm(u, v, 2, 3, seed)));
      const float k = 0.42f + 0.08f * n + 0.04f * ripple + 0.04f * fine;
      return {k, k * 0.98f, k * 0.95f, 0.5f * ripple + 0.2f * fine};
    }
    case int(Surface::Snow): {
      const float sparkle = fine > 0.93f ? 0.08f : 0.0f;
      const float k = 0.46f + 0.05f * n + sparkle;
      return {k * 0.98f, k * 0.99f, k * 1.02f, n};
    }
    case int(Surface::Bark): {
      const float grain = fbm(u * 0.25f, v, 4, 4, seed + 11);
      const float furrow = std::pow(0.5f + 0.5f * std::sin(kTau * (u * 10 + 2 * grain)), 3.0f);
      const float k = 0.25f + 0.3f * grain + 0.1f * n - 0.15f * furrow;
      return grey(k, 1 - furrow);
    }
    case int(Surface::Leaves): {
      const float clumps = fbm(u, v, 8, 3, seed + 13);
      const float k = 0.2f + 0.45f * clumps * clumps + 0.1f * fine;
      return {k * 0.95f, k * 1.05f, k * 0.85f, clumps};
    }
    case int(Surface::Metal): {
      const float brushed = noise(u * 0.05f, v, 128, seed + 17);
      // Splits the picture into 2 x 2 plates of 64 texels. A seam of 0.02 is then one texel wide,
      // and the rivet at 0.08 lies clear of it.
      const float fu = std::fmod(u * 2, 1.0f), fv = std::fmod(v * 2, 1.0f);
      const float seam = (fu < 0.02f || fv < 0.02f) ? 1.0f : 0.0f;
      const float rivet = std::hypot(fu - 0.08f, fv - 0.08f) < 0.025f ? 1.0f : 0.0f;
      const float k = 0.44f + 0.06f * brushed + 0.06f * n - 0.18f * seam + 0.1f * rivet;
      return grey(k, 0.7f - 0.6f * seam + 0.3f * rivet);
    }
    case int(Surface::Concrete): {
      const float pits = fine > 0.9f ? 0.05f : 0.0f;
      const float fv = std::fmod(v * 4, 1.0f);
      const float seam = fv < 0.015f ? 1.0f : 0.0f;
      const float k = 0.38f + 0.16f * n - pits - 0.12f * seam + 0.1f * fine;
      return grey(k, 0.6f - pits * 3 - 0.5f * seam);
    }
    case int(Surface::Camo): {
      const float a = fbm(u, v, 4, 3, seed + 19), b = fbm(u, v, 4, 3, seed + 23);
      if (a > 0.58f) return {0.28f, 0.26f, 0.2f, 0.5f};
      if (b > 0.55f) return {0.55f, 0.52f, 0.4f, 0.5f};
      return {0.45f, 0.5f, 0.4f, 0.5f};
    }
    case int(Surface::Fabric): {
      const float weave = 0.5f + 0.25f * std::sin(kTau * u * 32) * std::sin(kTau * v * 32);
      const float k = 0.4f + 0.1f * weave + 0.06f * n;
      return grey(k, weave);
    }
    case int(Surface::Panel): {
      const float fu = std::fmod(u * 2, 1.0f), fv = std::fmod(v * 2, 1.0f);
      const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
      // The bevel rises from 0 at a panel's edge to 1 at 0.04 of its width inside; an edge
      // distance of 0.02 gives 0.5.
      const float bevel = std::clamp(edge * 25, 0.0f, 1.0f);
      const float strip = (std::abs(fv - 0.5f) < 0.03f && fu > 0.15f && fu < 0.85f) ? 1.0f : 0.0f;
      const float k = 0.3f + 0.2f * bevel + 0.04f * n;
      // A light strip across each panel: cyan, brighter than the base.
      if (strip > 0) return {0.35f, 1.0f, 1.0f, 0.6f};
      return grey(k, bevel);
    }
    case int(Surface::Mud): {
      const float puddle = fbm(u, v, 3, 3, seed + 29);
      const float k = puddle > 0.6f ? 0.3f : 0.38f + 0.12f * n + 0.05f * fine;
      return {k * 1.02f, k, k * 0.96f, puddle > 0.6f ? 0.2f : 0.5f + 0.5f * n};
    }
    case int(Surface::Skin):
      return grey(0.48f + 0.04f * n, 0.5f);
    case int(Sheet::Clouds): {
      // Noise below 0.45 becomes clear sky and the rest is stretched: 0.65 gives 0.48, and about
      // 0.87 or more gives full cloud.
      const float c = std::clamp((fbm(u, v, 4, 5, seed) - 0.45f) * 2.4f, 0.0f, 1.0f);
      return grey(c, c);
    }
    case int(Sheet::Rain): {
      // Thin streaks: some of 32 columns lit over part of their length, brightest at the
      // falling end.
      const int column = int(u * 32);
      const float start = lattice(column, 0, 32, seed);
      const float length = 0.15f + 0.25f * lattice(column, 1, 32, seed);
      // Adding 1 before the remainder lets a streak run over the bottom edge and continue at the
      // top: v 0.1 with start 0.8 gives 0.3.
      const float along = std::fmod(v - start + 1, 1.0f);
      const float lit = (lattice(column, 2, 32, seed) > 0.45f && along < length) ? 1.0f : 0.0f;
      const float across = 1 - std::abs(std::fmod(u * 32, 1.0f) - 0.5f) * 2;
      return grey(lit * across * (along / length), 0);
    }
    case int(Sheet::Snowflakes): {
      const int cx = int(u * 16), cy = int(v * 16);
      const float fx = u * 16 - float(cx), fy = v * 16 - float(cy);
      // The centre stays within 0.2 to 0.8 of its cell and the radius is at most 0.13, so no flake
      // is cut off at a cell border.
      const float px = 0.2f + 0.6f * lattice(cx, cy, 16, seed),
                  py = 0.2f + 0.6f * lattice(cx, cy, 16, seed + 1);
      const float r = 0.05f + 0.08f * lattice(cx, cy, 16, seed + 2);
      const float d = std::hypot(fx - px, fy - py);
      const float flake =
          lattice(cx, cy, 16, seed + 3) > 0.3f ? std::clamp(1 - d / r, 0.0f, 1.0f) : 0;
      return grey(flake, 0);
    }
    // Plain, Glow, Shadow and unknown numbers get an even mid grey with a flat height.
    default:
      return grey(0.5f, 0.5f);
  }
}

std::uint8_t byte(float x) {
  return std::uint8_t(std::lround(std::clamp(x, 0.0f, 1.0f) * 255));
}

}  // namespace

Surface surfaceNamed(const std::string& name) {
  for (const auto& [n, s] : kNames)
    if (name == n) return s;
  return Surface::Plain;
}

bool isSurfaceName(const std::string& name) {
  // "plain" is tested here because the table lacks it; surfaceNamed() reaches the same answer
  // through its fallback.
  if (name.empty() || name == "plain") return true;
  for (const auto& [n, s] : kNames)
    if (name == n) return true;
  return false;
}

std::vector<std::uint8_t> surfacePicture(int layer) {
  std::vector<std::uint8_t> out(std::size_t(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Samples texel centres, so u and v stay below 1 (the last is 127.5 / 128) and the column
      // and cell numbers in texel() stay in range.
      const Texel t = texel(layer, (float(x) + 0.5f) / kSide, (float(y) + 0.5f) / kSide);
      std::uint8_t* p = &out[(std::size_t(y) * kSide + std::size_t(x)) * 4];
      p[0] = byte(t.r);
      p[1] = byte(t.g);
      p[2] = byte(t.b);
      p[3] = byte(t.height);
    }
  return out;
}

}  // namespace engine::render
