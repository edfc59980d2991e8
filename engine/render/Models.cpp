/*
 * Keeps one table that maps a model name to the primitives it is made of, and looks names up in
 * it. Each part gets a matrix that places it in the model's unit box, then is wrapped either as a
 * part that takes the Visual's colour or as one that brings its own. The table is built on the
 * first lookup and stays constant afterwards, so the pointers handed out remain good. The shadow
 * query combines a list of excluded names with that same lookup.
 */
#include "engine/render/Models.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace engine::render {
namespace {

// These colours go to parts that must look the same whatever colour the Visual has, such as
// trunks, gun barrels and light strips.
constexpr Color kBark{0.36f, 0.25f, 0.16f, 1};
constexpr Color kGunMetal{0.16f, 0.17f, 0.18f, 1};
constexpr Color kGlowCyan{0.35f, 1.0f, 1.0f, 1};

// The matrix applies right to left: scale, roll about z, pitch about x, turn about y, then move to
// `centre`. So `size` is measured along the part's own axes before it is turned: a cylinder of
// size {0.38, 0.3, 0.38} pitched by 90 degrees has its 0.3 length along z.
glm::mat4 at(glm::vec3 centre, glm::vec3 size, glm::vec3 degrees = {0, 0, 0}) {
  glm::mat4 m = glm::translate(glm::mat4{1}, centre);
  if (degrees.y != 0) m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
  if (degrees.x != 0) m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
  if (degrees.z != 0) m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
  return glm::scale(m, size);
}

// `shade` is a factor on the Visual's colour: above 1 brightens, below 1 darkens. White only fills
// the `color` slot, which a tinted part does not use. The braces follow the field order of
// ModelPart, so reordering its fields breaks this.
ModelPart tinted(Primitive p, glm::mat4 place, float shade = 1, Surface surface = Surface::Plain,
                 float tile = 0) {
  return {p, place, true, shade, Color::white(), surface, tile};
}

// The shade of 1 has no effect here, since `color` is taken as it is. Leaving `surface` at Plain
// still lets the Visual's own surface through, even though its colour is ignored.
ModelPart fixed(Primitive p, glm::mat4 place, Color color, Surface surface = Surface::Plain,
                float tile = 0) {
  return {p, place, false, 1, color, surface, tile};
}

using P = Primitive;

// Parts of one model overlap or stick out slightly instead of ending on the same plane, where two
// faces would flicker against each other. Different shades keep the parts distinguishable under a
// single Visual colour.
std::map<std::string, std::vector<ModelPart>> makeModels() {
  std::map<std::string, std::vector<ModelPart>> m;
  // The tiers interlock: the cones span y -0.33..0.09, -0.09..0.29 and 0.1..0.5, and the trunk's
  // top at -0.255 ends inside the lowest one, so no gap shows between them.
  m["pine"] = {
      fixed(P::Cylinder, at({0, -0.38f, 0}, {0.1f, 0.25f, 0.1f}), kBark, Surface::Bark),
      tinted(P::Cone, at({0, -0.12f, 0}, {1.0f, 0.42f, 1.0f}), 0.85f, Surface::Leaves),
      tinted(P::Cone, at({0, 0.1f, 0}, {0.78f, 0.38f, 0.78f}), 0.95f, Surface::Leaves),
      tinted(P::Cone, at({0, 0.3f, 0}, {0.52f, 0.4f, 0.52f}), 1.05f, Surface::Leaves),
  };
  // The trunk reaches from the base at -0.5 up to 0.06, well inside the main crown, which starts
  // at -0.095. The branch's roll of -35 degrees leans its top towards +x.
  m["tree"] = {
      fixed(P::Cylinder, at({0, -0.22f, 0}, {0.12f, 0.56f, 0.12f}), kBark, Surface::Bark),
      fixed(P::Cylinder, at({0.08f, 0.05f, 0}, {0.05f, 0.25f, 0.05f}, {0, 0, -35}), kBark,
            Surface::Bark),
      tinted(P::Sphere, at({0, 0.18f, 0}, {0.95f, 0.55f, 0.95f}), 0.9f, Surface::Leaves),
      tinted(P::Sphere, at({0.18f, 0.3f, 0.12f}, {0.55f, 0.4f, 0.55f}), 1.05f, Surface::Leaves),
      tinted(P::Sphere, at({-0.2f, 0.27f, -0.1f}, {0.5f, 0.38f, 0.5f}), 1.0f, Surface::Leaves),
  };
  m["bush"] = {
      tinted(P::Sphere, at({0, -0.1f, 0}, {0.8f, 0.8f, 0.8f}), 0.9f, Surface::Leaves),
      tinted(P::Sphere, at({0.25f, -0.2f, 0.1f}, {0.5f, 0.6f, 0.5f}), 1.05f, Surface::Leaves),
      tinted(P::Sphere, at({-0.25f, -0.22f, -0.1f}, {0.5f, 0.55f, 0.5f}), 1.0f, Surface::Leaves),
  };
  m["rock"] = {
      tinted(P::Sphere, at({0, -0.05f, 0}, {1.0f, 0.9f, 0.85f}, {0, 20, 8}), 1, Surface::Rock),
      tinted(P::Box, at({0.15f, 0.1f, 0.05f}, {0.55f, 0.5f, 0.55f}, {25, 30, 15}), 0.9f,
             Surface::Rock),
      tinted(P::Sphere, at({-0.28f, -0.25f, 0.2f}, {0.4f, 0.45f, 0.4f}), 1.1f, Surface::Rock),
  };
  // The sphere's centre lies on the box's base and its height is 2, so it spans y -1.5..0.5. Only
  // the upper half is in the unit box; the rest is below the base, leaving a dome that is widest
  // at the bottom.
  m["dune"] = {
      tinted(P::Sphere, at({0, -0.5f, 0}, {1.0f, 2.0f, 1.0f}), 1, Surface::Sand, 5),
  };
  // The body is 0.96 deep and the diagonal board 1.0, so the board stands out by 0.02 on both z
  // faces. Its angle is 45 degrees only in the unit box: a Visual twice as wide as high flattens
  // it to about 27.
  m["crate"] = {
      tinted(P::Box, at({0, 0, 0}, {0.96f, 0.96f, 0.96f}), 1, Surface::Bark, 0.8f),
      tinted(P::Box, at({0, 0.47f, 0}, {1.0f, 0.06f, 1.0f}), 0.7f, Surface::Bark, 0.8f),
      tinted(P::Box, at({0, -0.47f, 0}, {1.0f, 0.06f, 1.0f}), 0.7f, Surface::Bark, 0.8f),
      tinted(P::Box, at({0, 0, 0}, {1.0f, 0.12f, 1.0f}, {0, 0, 45}), 0.75f, Surface::Bark, 0.8f),
  };
  m["barrel"] = {
      tinted(P::Cylinder, at({0, 0, 0}, {1, 1, 1}), 1, Surface::Metal, 0.6f),
      tinted(P::Cylinder, at({0, 0.25f, 0}, {1.04f, 0.05f, 1.04f}), 0.7f, Surface::Metal),
      tinted(P::Cylinder, at({0, -0.25f, 0}, {1.04f, 0.05f, 1.04f}), 0.7f, Surface::Metal),
  };
  m["sandbags"] = {
      tinted(P::Sphere, at({-0.25f, -0.32f, 0}, {0.52f, 0.36f, 1.0f}), 1, Surface::Fabric),
      tinted(P::Sphere, at({0.25f, -0.32f, 0}, {0.52f, 0.36f, 1.0f}), 0.95f, Surface::Fabric),
      tinted(P::Sphere, at({0, 0.0f, 0}, {0.52f, 0.36f, 1.0f}), 1.05f, Surface::Fabric),
      tinted(P::Sphere, at({0, 0.28f, 0.1f}, {0.45f, 0.32f, 0.8f}), 0.9f, Surface::Fabric),
  };
  // The body ends at y 0.42, exactly where the cap begins. The cap's overhang, 0.02 in x and 0.05
  // in z on each side, grows with the Visual's size.
  m["wall"] = {
      tinted(P::Box, at({0, -0.04f, 0}, {1, 0.92f, 1}), 1, Surface::Concrete),
      tinted(P::Box, at({0, 0.46f, 0}, {1.04f, 0.08f, 1.1f}), 0.8f, Surface::Concrete),
  };
  // Three walls of different heights, with tops at 0.3, 0.5 and 0, leave the +z side open.
  m["ruin"] = {
      tinted(P::Box, at({0, -0.1f, -0.45f}, {1, 0.8f, 0.1f}), 1, Surface::Concrete),
      tinted(P::Box, at({-0.45f, 0, 0}, {0.1f, 1.0f, 1.0f}), 0.95f, Surface::Concrete),
      tinted(P::Box, at({0.45f, -0.25f, 0.1f}, {0.1f, 0.5f, 0.8f}), 0.9f, Surface::Concrete),
      fixed(P::Box, at({0.1f, -0.45f, 0.15f}, {0.3f, 0.1f, 0.3f}, {0, 25, 10}), kBark,
            Surface::Bark),
  };
  m["container"] = {
      tinted(P::Box, at({0, 0, 0}, {1, 1, 1}), 1, Surface::Metal, 1.5f),
      tinted(P::Box, at({0, 0, 0}, {1.02f, 0.9f, 0.2f}), 0.8f, Surface::Metal, 1.5f),
      tinted(P::Box, at({0, 0, 0.35f}, {1.02f, 0.9f, 0.1f}), 0.8f, Surface::Metal, 1.5f),
      tinted(P::Box, at({0, 0, -0.35f}, {1.02f, 0.9f, 0.1f}), 0.8f, Surface::Metal, 1.5f),
  };
  // Each glowing strip is centred at 0.41 and 0.02 thick, so it starts on the body's face at 0.4
  // and stands out to 0.42. Changing the body's width means moving all four strips.
  m["pillar"] = {
      tinted(P::Box, at({0, 0, 0}, {0.8f, 1, 0.8f}), 1, Surface::Panel, 1.5f),
      tinted(P::Box, at({0, 0.48f, 0}, {1, 0.05f, 1}), 0.7f, Surface::Metal),
      tinted(P::Box, at({0, -0.48f, 0}, {1, 0.05f, 1}), 0.7f, Surface::Metal),
      fixed(P::Box, at({0, 0, 0.41f}, {0.12f, 0.8f, 0.02f}), kGlowCyan, Surface::Glow),
      fixed(P::Box, at({0.41f, 0, 0}, {0.02f, 0.8f, 0.12f}), kGlowCyan, Surface::Glow),
      fixed(P::Box, at({0, 0, -0.41f}, {0.12f, 0.8f, 0.02f}), kGlowCyan, Surface::Glow),
      fixed(P::Box, at({-0.41f, 0, 0}, {0.02f, 0.8f, 0.12f}), kGlowCyan, Surface::Glow),
  };
  m["strip"] = {fixed(P::Box, at({0, 0, 0}, {1, 1, 1}), kGlowCyan, Surface::Glow)};
  // Weapons: z forward, y up, centred on the grip hand.
  m["pistol"] = {
      tinted(P::Box, at({0, 0.25f, 0.1f}, {0.7f, 0.3f, 0.85f}), 1.3f, Surface::Metal, 2),
      tinted(P::Box, at({0, -0.12f, -0.15f}, {0.85f, 0.6f, 0.3f}, {-15, 0, 0}), 0.7f,
             Surface::Fabric, 0.1f),
      fixed(P::Cylinder, at({0, 0.25f, 0.5f}, {0.45f, 0.15f, 0.22f}, {90, 0, 0}), kGunMetal),
      tinted(P::Box, at({0, 0.04f, 0.12f}, {0.6f, 0.1f, 0.25f}), 0.6f),
  };
  m["rifle"] = {
      tinted(P::Box, at({0, 0.08f, 0.02f}, {0.8f, 0.42f, 0.42f}), 1.3f, Surface::Metal, 2),
      fixed(P::Cylinder, at({0, 0.12f, 0.36f}, {0.38f, 0.3f, 0.38f}, {90, 0, 0}), kGunMetal),
      tinted(P::Box, at({0, 0.1f, 0.3f}, {0.8f, 0.3f, 0.2f}), 0.8f, Surface::Fabric),
      tinted(P::Box, at({0, -0.12f, -0.36f}, {0.8f, 0.55f, 0.26f}, {-10, 0, 0}), 0.85f,
             Surface::Fabric),
      tinted(P::Box, at({0, -0.26f, 0.08f}, {0.7f, 0.5f, 0.09f}, {12, 0, 0}), 0.6f, Surface::Metal),
      tinted(P::Box, at({0, -0.22f, -0.1f}, {0.7f, 0.45f, 0.06f}, {-15, 0, 0}), 0.7f),
      fixed(P::Box, at({0, 0.36f, 0.0f}, {0.4f, 0.14f, 0.12f}), kGunMetal),
  };
  // The barrel starts at z 0.09, just inside the receiver, which ends at 0.1; shortening either
  // one opens a gap.
  m["sniper"] = {
      tinted(P::Box, at({0, 0.02f, -0.05f}, {0.8f, 0.4f, 0.3f}), 1.3f, Surface::Metal, 2),
      fixed(P::Cylinder, at({0, 0.08f, 0.3f}, {0.3f, 0.42f, 0.3f}, {90, 0, 0}), kGunMetal),
      fixed(P::Cylinder, at({0, 0.4f, 0.0f}, {0.55f, 0.3f, 0.55f}, {90, 0, 0}), kGunMetal,
            Surface::Metal),
      tinted(P::Box, at({0, -0.15f, -0.35f}, {0.8f, 0.55f, 0.28f}, {-8, 0, 0}), 0.8f,
             Surface::Fabric),
      tinted(P::Box, at({0, -0.25f, -0.08f}, {0.6f, 0.4f, 0.05f}, {-15, 0, 0}), 0.7f),
  };
  m["grenade"] = {
      tinted(P::Sphere, at({0, -0.08f, 0}, {1, 0.85f, 0.9f}), 1, Surface::Metal, 0.05f),
      fixed(P::Cylinder, at({0, 0.38f, 0}, {0.35f, 0.18f, 0.35f}), kGunMetal),
      fixed(P::Box, at({0.18f, 0.3f, 0}, {0.12f, 0.45f, 0.2f}, {0, 0, -20}), kGunMetal),
  };
  return m;
}

// A function-local static is built once, on first use, even when several threads arrive together,
// and does not depend on the initialisation order of other files.
const std::map<std::string, std::vector<ModelPart>>& models() {
  static const auto all = makeModels();
  return all;
}

}  // namespace

// The result points into the shared table: the caller must not delete it, and may keep it while
// the program runs. Names must match exactly, including case.
const std::vector<ModelPart>* builtInModel(const std::string& name) {
  const auto& all = models();
  const auto it = all.find(name);
  return it == all.end() ? nullptr : &it->second;
}

// A new model casts a shadow unless its name is added to this list, so a new weapon needs an entry
// here too. The lookup at the end makes unknown names answer false.
bool modelCastsShadow(const std::string& name) {
  return name != "pistol" && name != "rifle" && name != "sniper" && name != "grenade" &&
         name != "strip" && name != "dune" && builtInModel(name) != nullptr;
}

}  // namespace engine::render
