// The marks rounds leave in the built frame: a hole lying on the struck face, facing out of
// it; a puff in the surface's colour (sparks off metal) on the frame of the hit, gone once
// it fades; blood, not a hole, on a character; nothing on the player; a soldier's round
// marks the wall only when it gets there; the newest 48 holes are kept; marks out of sight
// are left out of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "app/ImpactLook.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Visual.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/SoldierAI.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/effects/ImpactMarks.h"

namespace {

using engine::render::Frame;
using engine::render::Primitive;
using engine::render::Surface;

// Each test builds an ImpactScene, leaves a mark either by flying a real round into a collider or
// by calling ImpactMarks::record directly, and then reads the marks back out of the meshes that
// gameFrame builds. Meshes carry no label saying what they are, so the helpers recognise holes,
// grains and sparks by primitive, surface, size and place. A change to how marks are drawn can
// therefore fail these tests through those limits alone. Marks age with the world's time, so a
// test has to step the world before it can expect one to be gone.
constexpr glm::ivec2 kTarget{1280, 720};

// glm stores matrices by column: columns 0 to 2 are the mesh's scaled axes, so their length is a
// size and their direction a facing, and column 3 is its position.
glm::vec3 column(const glm::mat4& m, int i) {
  return glm::vec3(m[i]);
}

// A hole as the frame shows it: its flat discs (cylinders a few millimetres thick) that
// share a centre, the widest one's centre, facing and width.
struct Hole {
  glm::vec3 centre{0}, facing{0};
  float across = 0;
};

std::vector<Hole> holesIn(const Frame& frame) {
  std::vector<Hole> holes;
  for (const auto& m : frame.meshes) {
    if (m.primitive != Primitive::Cylinder) continue;
    // A cylinder's axis is its local Y, so the length of column 1 is the disc's thickness.
    // Anything thicker than 1 cm is taken for some other cylinder.
    const float thick = glm::length(column(m.model, 1));
    if (thick > 0.01f) continue;
    const glm::vec3 centre = column(m.model, 3);
    const float across = glm::length(column(m.model, 0));
    // Discs whose centres lie within 2 cm count as one hole, so a test that counts holes must
    // space them wider than that. A wider disc replaces the whole entry, and later discs are then
    // compared with its centre.
    auto same = std::find_if(holes.begin(), holes.end(),
                             [&](const Hole& h) { return glm::length(h.centre - centre) < 0.02f; });
    if (same == holes.end()) {
      holes.push_back({centre, column(m.model, 1) / thick, across});
    } else if (across > same->across) {
      *same = {centre, column(m.model, 1) / thick, across};
    }
  }
  return holes;
}

// Grains (dust, blood: small spheres, or small boxes when far) and glowing streaks
// (sparks) near a point.
std::vector<engine::Color> grainsNear(const Frame& frame, glm::vec3 at) {
  std::vector<engine::Color> found;
  for (const auto& m : frame.meshes) {
    // The width limit keeps out large plain boxes close to the hit: a wall 6 m wide is no grain.
    const bool small = glm::length(column(m.model, 0)) < 0.3f;
    if ((m.primitive == Primitive::Sphere || m.primitive == Primitive::Box) &&
        m.surface == Surface::Plain && small && glm::length(column(m.model, 3) - at) < 1)
      found.push_back(m.color);
  }
  return found;
}

// Counts by glow and distance alone, whatever the primitive or size, so anything else glowing
// within 1.5 m of the point would count as a spark.
int sparksNear(const Frame& frame, glm::vec3 at) {
  return int(std::count_if(frame.meshes.begin(), frame.meshes.end(), [&](const auto& m) {
    return m.surface == Surface::Glow && glm::length(column(m.model, 3) - at) < 1.5f;
  }));
}

// Sum of the three channel differences, alpha left out: 0 for equal colours, 3 between black and
// white. Sand and snow below differ by 0.17 + 0.31 + 0.58 = 1.06, so a limit of 0.45 tells them
// apart.
float colourDistance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A camera at the origin looking along +Z, and the player's rounds fired from there.
struct ImpactScene {
  ImpactScene() {
    engine::SceneObject* eye = world.createObject("Camera");
    eye->tag = "MainCamera";
    eye->addComponent<engine::Camera>();
    // The template stays inactive and is only handed to Fire as the pattern for a round. At 60 m a
    // second a round needs about 0.17 s to reach a wall 10 m away.
    bulletTemplate = world.createObject("Bullet");
    bulletTemplate->setActive(false);
    bulletTemplate->addComponent<kits::bullet::AS_Bullet>()->Speed = 60;
  }

  engine::SceneObject* box(const std::string& name, const std::string& tag, glm::vec3 at,
                           glm::vec3 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->tag = tag;
    // The position is set after parenting and is a world position: a part placed at z = 8 under a
    // root at z = 8 stays at 8, not 16. The box gets a collider only; a test that needs a surface
    // colour calls paint as well.
    g->transform().setPosition(at);
    g->addComponent<engine::BoxCollider>()->size = size;
    return g;
  }
  engine::Visual* paint(engine::SceneObject& g, glm::vec3 size, engine::Color colour,
                        const std::string& material) {
    auto* v = g.addComponent<engine::Visual>();
    v->size = size;
    v->color = colour;
    v->material = material;
    return v;
  }

  // Fires one round from the origin along `direction` and steps until it has landed (or
  // flown a second): the frame after that step is the frame of the hit.
  void fireAndLand(glm::vec3 direction = {0, 0, 1}) {
    const glm::quat turn = engine::math::lookRotation(glm::normalize(direction));
    // The Ref turns false once the round's object is gone, which ends the loop on the step of the
    // hit. ASSERT_FALSE leaves only this helper, so after a miss the calling test still runs on to
    // its own checks.
    engine::Ref<engine::SceneObject> round(
        kits::bullet::AS_Bullet::Fire(*bulletTemplate, {0, 0, 0}, turn, nullptr)->sceneObject());
    for (int i = 0; i < 60 && round; ++i) world.step();
    ASSERT_FALSE(round) << "the round never landed";
  }
  Frame frame() { return app::frontend::gameFrame(world, kTarget); }

  engine::World world;  // first: the pointers below are into it
  engine::SceneObject* bulletTemplate = nullptr;
};

TEST(ImpactMarks, AHoleLiesOnTheStruckFaceFacingOutOfIt) {
  struct Case {
    const char* name;
    float turn;       // degrees the wall is turned about the vertical
    glm::vec3 moved;  // where the wall goes after the hit
  };
  const Case cases[] = {
      {"facing the shooter", 0, {0, 0, 0}},
      {"turned away by 35 degrees", 35, {0, 0, 0}},
      {"moved after the hit", 0, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no mark from one case is counted in the next.
    ImpactScene scene;
    engine::SceneObject* wall = scene.box("Wall", "enviroment", {0, 0, 10}, {6, 4, 0.2f});
    wall->transform().setRotation(glm::angleAxis(glm::radians(c.turn), glm::vec3{0, 1, 0}));
    scene.fireAndLand();
    // The wall moves between the hit and the frame, so the hole is found only if its place is kept
    // relative to the wall and not as a fixed world point.
    wall->transform().setPosition(wall->transform().position() + c.moved);

    const glm::vec3 normal = wall->transform().rotation() * glm::vec3{0, 0, -1};
    // The round flies along Z through the wall's centre line, while the face lies 0.1 m from the
    // centre along its own normal. Turned by 35 degrees, the face is met 0.1 / 0.819 = 0.122 m
    // before the centre, at z = 9.878.
    const glm::vec3 struck = glm::vec3{0, 0, 10 - 0.1f / std::cos(glm::radians(c.turn))};
    const glm::vec3 expected = struck + c.moved;
    const std::vector<Hole> holes = holesIn(scene.frame());
    ASSERT_EQ(holes.size(), 1u) << c.name;
    const Hole& h = holes[0];
    // The offset is split in two: the part along the normal is the height above the face, which
    // must be 1 to 20 mm, and what remains is the sideways error, under 1 cm.
    const float lift = glm::dot(h.centre - expected, normal);
    EXPECT_GT(lift, 0.001f) << c.name << ": the hole is in the wall, not on it";
    EXPECT_LT(lift, 0.02f) << c.name << ": the hole floats off the wall";
    EXPECT_LT(glm::length((h.centre - expected) - normal * lift), 0.01f)
        << c.name << ": the hole is not where the round struck";
    // The absolute value accepts a disc with either flat side outward; 0.999 allows a tilt of
    // about 2.5 degrees.
    EXPECT_GT(std::abs(glm::dot(h.facing, normal)), 0.999f)
        << c.name << ": the hole does not lie flat on the face";
  }
}

TEST(ImpactMarks, APuffInTheSurfacesColourIsOnTheHitFrameAndGoneWhenItFades) {
  struct Case {
    const char* name;
    const char* material;
    engine::Color colour;
    bool sparks;
  };
  const Case cases[] = {
      {"sand", "sand", {0.76f, 0.64f, 0.42f, 1}, false},
      {"snow", "snow", {0.93f, 0.95f, 1.0f, 1}, false},
      {"dark soil", "mud", {0.25f, 0.18f, 0.12f, 1}, false},
      {"metal", "metal", {0.3f, 0.4f, 0.5f, 1}, true},
  };
  for (const Case& c : cases) {
    ImpactScene scene;
    const glm::vec3 size{6, 4, 0.2f};
    engine::SceneObject* wall = scene.box("Wall", "enviroment", {0, 0, 10}, size);
    scene.paint(*wall, size, c.colour, c.material);
    scene.fireAndLand();
    const glm::vec3 struck{0, 0, 9.9f};

    const Frame hit = scene.frame();
    const std::vector<engine::Color> grains = grainsNear(hit, struck);
    if (c.sparks) {
      EXPECT_GT(sparksNear(hit, struck), 0) << c.name << ": no sparks off metal";
      EXPECT_TRUE(grains.empty()) << c.name << ": dust off metal";
    } else {
      ASSERT_FALSE(grains.empty()) << c.name << ": no puff on the frame of the hit";
      for (const engine::Color& g : grains)
        EXPECT_LT(colourDistance(g, c.colour), 0.45f) << c.name << ": the dust is not the wall's";
      EXPECT_EQ(sparksNear(hit, struck), 0) << c.name;
    }

    // Runs for the longer of the two lives, so that both dust and sparks must be gone, while the
    // hole has to outlast them.
    scene.world.runFor(std::max(app::frontend::kPuffSeconds, app::frontend::kSparkSeconds));
    const Frame later = scene.frame();
    EXPECT_TRUE(grainsNear(later, struck).empty()) << c.name << ": the dust stays";
    EXPECT_EQ(sparksNear(later, struck), 0) << c.name << ": the sparks stay";
    EXPECT_EQ(holesIn(later).size(), 1u) << c.name << ": the hole went with the puff";
  }
}

TEST(ImpactMarks, ACharacterBleedsThePlayerIsLeftAloneScenerySmokes) {
  struct Case {
    const char* name;
    const char* rootTag;  // the character's (or prop's) own tag; its collider is a child
    const char* partTag;
    bool hole, blood;
  };
  // The second row matters most: the struck collider itself is untagged, so blood appears only if
  // the hit is judged by the tag of the object above it.
  const Case cases[] = {
      {"a soldier's body", "Enemy", "Enemy", false, true},
      {"a part under a soldier", "Enemy", "Untagged", false, true},
      {"the player", "Player", "Untagged", false, false},
      {"an untagged prop", "Untagged", "Untagged", true, false},
  };
  for (const Case& c : cases) {
    ImpactScene scene;
    engine::SceneObject* root = scene.world.createObject("Root");
    root->tag = c.rootTag;
    root->transform().setPosition({0, 0, 8});
    scene.box("Part", c.partTag, {0, 0, 8}, {0.6f, 1.6f, 0.4f}, root);
    scene.fireAndLand();
    const glm::vec3 struck{0, 0, 7.8f};

    const Frame hit = scene.frame();
    EXPECT_EQ(holesIn(hit).size(), c.hole ? 1u : 0u) << c.name;
    const std::vector<engine::Color> grains = grainsNear(hit, struck);
    // all_of is true for an empty list, so without the empty check the player, who gives no
    // grains, would count as bleeding.
    const bool red = !grains.empty() && std::all_of(grains.begin(), grains.end(), [](auto g) {
      return g.r > 0.3f && g.g < 0.1f && g.b < 0.1f;
    });
    EXPECT_EQ(red, c.blood) << c.name;
    if (!c.blood && !c.hole) {
      EXPECT_TRUE(grains.empty()) << c.name;
    }

    scene.world.runFor(app::frontend::kPuffSeconds);
    if (c.blood) {
      EXPECT_TRUE(grainsNear(scene.frame(), struck).empty()) << c.name;
    }
  }
}

TEST(ImpactMarks, ASoldiersRoundMarksTheWallWhenItGetsThere) {
  ImpactScene scene;
  engine::World& world = scene.world;
  engine::SceneObject* soldier = world.createObject("Soldier");
  auto* capsule = soldier->addComponent<engine::CapsuleCollider>();
  capsule->center = {0, 1, 0};
  capsule->height = 2;
  soldier->addComponent<kits::ai::CharacterMotor>();
  auto* ai = soldier->addComponent<kits::ai::SoldierAI>();
  ai->Spread = 0;
  ai->FireInterval = 1;
  // What it shoots at: a dummy behind which nothing matters; the round flies 20 m.
  engine::SceneObject* dummy = scene.box("Dummy", "Untagged", {0, 1, 20}, {1, 3, 0.4f});
  ai->Target = dummy;

  while (ai->ShotsFired == 0 && world.time() < 3) world.step();
  ASSERT_EQ(ai->ShotsFired, 1) << "the soldier never fired";
  EXPECT_TRUE(holesIn(scene.frame()).empty()) << "the hole came before the round";
  // The near face is 19.8 m away, about 0.5 s of flight; 0.8 s leaves a margin for the hole to
  // appear.
  world.runFor(0.8);  // 20 m at the round's 40 m a second, and some
  const std::vector<Hole> holes = holesIn(scene.frame());
  ASSERT_EQ(holes.size(), 1u) << "the round left no hole";
  EXPECT_NEAR(holes[0].centre.z, 19.8f, 0.02f) << "not on the dummy's near face";
  EXPECT_GT(std::abs(holes[0].facing.z), 0.999f);
}

TEST(ImpactMarks, TheNewest48HolesStayAWhileAndTheOldestGoFirst) {
  // One mark more than is kept, so exactly one has to go.
  constexpr int kShots = int(kits::effects::ImpactMarks::kHoles) + 1;
  ImpactScene scene;
  engine::World& world = scene.world;
  engine::SceneObject* wall = scene.box("Wall", "enviroment", {0, 0, 10}, {30, 4, 0.2f});
  // Spots run from x = -6 to 6 in steps of 25 cm, far enough apart that holesIn does not merge
  // neighbours, and all on the 30 m wall.
  auto spot = [](int i) { return glm::vec3{float(i) * 0.25f - 6, 0, 9.9f}; };
  // All marks get the same time, so the one dropped must be chosen by the order of recording, not
  // by age.
  for (int i = 0; i < kShots; ++i)
    kits::effects::ImpactMarks::record(world, *wall, spot(i), {0, 0, -1}, {0, 0, 1}, world.time());
  world.step();

  const std::vector<Hole> holes = holesIn(scene.frame());
  EXPECT_EQ(holes.size(), kits::effects::ImpactMarks::kHoles);
  auto holeAt = [&](glm::vec3 p) {
    return std::any_of(holes.begin(), holes.end(),
                       [&](const Hole& h) { return std::abs(h.centre.x - p.x) < 0.01f; });
  };
  EXPECT_FALSE(holeAt(spot(0))) << "the oldest hole stayed";
  EXPECT_TRUE(holeAt(spot(1)));
  EXPECT_TRUE(holeAt(spot(kShots - 1))) << "the newest hole is missing";

  // As all the marks are equally old, one hole's lifetime clears every one of them.
  world.runFor(app::frontend::kHoleSeconds);
  EXPECT_TRUE(holesIn(scene.frame()).empty()) << "the holes never go";
}

TEST(ImpactMarks, OnlyMarksInSightAreDrawn) {
  struct Case {
    const char* name;
    glm::vec3 at;  // on a wall facing the camera
    float scale;   // the wall's
    bool drawn;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, 1, true},
      {"at the edge of the view", {9.5f, 0, 10}, 1, true},
      {"behind the camera", {0, 0, -10}, 1, false},
      {"far off the side", {40, 0, 5}, 1, false},
      {"too far to see", {0, 0, 80}, 1, false},
      {"on a wall scaled to nothing", {0, 0, 10}, 0, false},
  };
  for (const Case& c : cases) {
    ImpactScene scene;
    engine::SceneObject* wall = scene.box("Wall", "enviroment", c.at, {60, 4, 0.2f});
    // Scaled before the mark is recorded, so the zero case has both record and the frame deal with
    // a wall whose scale cannot be inverted.
    wall->transform().setLocalScale(glm::vec3{c.scale});
    kits::effects::ImpactMarks::record(scene.world, *wall, c.at - glm::vec3{0, 0, 0.1f}, {0, 0, -1},
                                       {0, 0, 1}, scene.world.time());
    const Frame frame = scene.frame();
    EXPECT_EQ(holesIn(frame).size(), c.drawn ? 1u : 0u) << c.name;
    // Looks at every mesh, not just the flat cylinders holesIn picks out, so a grain or spark
    // placed at NaN is caught too.
    for (const auto& m : frame.meshes)
      EXPECT_FALSE(std::isnan(m.model[3].x)) << c.name << ": a mark at no place";
  }
}

}  // namespace
