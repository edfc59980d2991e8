#pragma once
// The surfaces a 3D object can be made of, and their detail pictures. Each surface is a
// tileable 128x128 RGBA picture made at start from seeded value noise (no files): the RGB
// channels scale the object's colour around 1 (0.5 reads as "unchanged"), alpha is a height
// for the shader's bump lighting. The sky's clouds and the falling rain and snow are
// pictures of the same set. Pure functions: tests read them without a display.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

enum class Surface : std::uint8_t {
  Plain,
  Grass,
  Rock,
  Sand,
  Snow,
  Bark,
  Leaves,
  Metal,
  Concrete,
  Camo,
  Fabric,
  Panel,
  Mud,
  Skin,
  Glow,    // lit from within: muzzle flashes, tracers, light strips
  Shadow,  // a soft dark blob on the ground
};

// Pictures that are not surfaces, after the surfaces in the set.
enum class Sheet : std::uint8_t { Clouds = 16, Rain, Snowflakes, Count };

constexpr int kSurfaceSide = 128;

// The surface named `name` ("grass", "rock", ...); Plain for an empty or unknown name.
Surface surfaceNamed(const std::string& name);
// Whether `name` names a surface (the empty name does: it is Plain).
bool isSurfaceName(const std::string& name);

// Picture `layer` of the set (a Surface or a Sheet value): kSurfaceSide² RGBA texels, rows
// first, tileable in both directions. The same layer always gives the same bytes.
std::vector<std::uint8_t> surfacePicture(int layer);

}  // namespace engine::render
