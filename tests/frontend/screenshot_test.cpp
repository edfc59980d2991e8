// Every scene of the build order, drawn offscreen at two screen sizes, shows what a person
// would see: each opaque UI shape on top holds its colour, each text its ink, the 3D view
// is not one flat colour, and a soldier in view shows. The build
// order is read when the test runs, so scenes added later are covered too.
#include <fstream>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/Visual.h"
#include "tests/frontend/frontend_test_support.h"

namespace {

using korvane_test::distance;
using korvane_test::pixel;
using korvane_test::Rgb;

// Game seconds each scene runs before its picture: long enough for a mission's first stage
// to show its soldiers and markers.
constexpr double kSceneSeconds = 8;

struct Size {
  int width, height;
};

class Screenshots : public ::testing::TestWithParam<Size> {};

bool covered(const engine::render::Frame& frame, std::size_t index, glm::vec2 at) {
  for (std::size_t j = index + 1; j < frame.ui.size(); ++j) {
    const auto& d = frame.ui[j];
    if (at.x >= d.min.x - 2 && at.y >= d.min.y - 2 && at.x <= d.min.x + d.size.x + 2 &&
        at.y <= d.min.y + d.size.y + 2)
      return true;
  }
  return false;
}

bool underUi(const engine::render::Frame& frame, glm::vec2 at) {
  return covered(frame, static_cast<std::size_t>(-1), at);
}

// Under a UI shape that hides what is behind it (a see-through panel lets the 3D view show).
bool underOpaqueUi(const engine::render::Frame& frame, glm::vec2 at) {
  for (const auto& d : frame.ui) {
    if (d.color.a < 0.95f) continue;
    if (at.x >= d.min.x - 2 && at.y >= d.min.y - 2 && at.x <= d.min.x + d.size.x + 2 &&
        at.y <= d.min.y + d.size.y + 2)
      return true;
  }
  return false;
}

bool onTarget(const engine::render::Frame& frame, glm::vec2 at) {
  return at.x >= 1 && at.y >= 1 && at.x < frame.target.x - 1 && at.y < frame.target.y - 1;
}

void checkUi(const engine::render::Frame& frame, const app::frontend::Picture& picture) {
  int shapes = 0, texts = 0;
  for (std::size_t i = 0; i < frame.ui.size(); ++i) {
    const auto& d = frame.ui[i];
    const glm::vec2 centre = d.min + d.size * 0.5f;
    if (!onTarget(frame, centre)) {
      ADD_FAILURE() << d.path << ": drawn off screen at " << centre.x << ", " << centre.y;
      continue;
    }
    if (covered(frame, i, centre)) continue;
    using engine::render::Shape2D;
    if ((d.shape == Shape2D::Rect || d.shape == Shape2D::Disc) && d.color.a >= 0.95f &&
        d.size.x >= 4 && d.size.y >= 4) {
      ++shapes;
      const Rgb seen = pixel(picture, centre);
      EXPECT_LT(distance(seen, d.color), 0.06f)
          << d.path << ": its middle shows " << korvane_test::describe(seen);
    }
    if (d.shape == Shape2D::Text && d.size.x >= 8 && d.size.y >= 8) {
      ++texts;
      int ink = 0;
      for (float y = d.min.y; y < d.min.y + d.size.y; y += 1)
        for (float x = d.min.x; x < d.min.x + d.size.x; x += 1)
          if (distance(pixel(picture, {x, y}), d.color) < 0.12f) ++ink;
      EXPECT_GE(ink, 8) << d.path << ": the text \"" << d.text << "\" left no ink";
    }
  }
  if (!frame.ui.empty()) {
    EXPECT_GT(shapes + texts, 0) << "no UI element could be checked";
  }
}

void checkView(engine::World& world, const engine::render::Frame& frame,
               const app::frontend::Picture& picture) {
  if (!frame.hasCamera || frame.meshes.empty()) return;
  // Not one flat colour: count the colours seen outside the UI.
  std::set<int> colours;
  for (int y = 4; y < frame.target.y; y += frame.target.y / 40)
    for (int x = 4; x < frame.target.x; x += frame.target.x / 60) {
      const glm::vec2 at{x, y};
      if (underOpaqueUi(frame, at)) continue;
      const Rgb c = pixel(picture, at);
      colours.insert(int(c.r * 31) << 10 | int(c.g * 31) << 5 | int(c.b * 31));
    }
  EXPECT_GE(colours.size(), 3u) << "the 3D view is (nearly) one flat colour";

  // Characters in view: the middle of some visible character's body shows it. A body
  // drawn as a shape shows its colour, lit; a figure (textured, in fog) stands out from
  // what lies a metre above its head.
  const glm::mat4 viewProjection = frame.projection * frame.view;
  auto project = [&](glm::vec3 p, glm::vec2& at) {
    const glm::vec4 clip = viewProjection * glm::vec4(p, 1);
    if (clip.w <= 0.1f) return false;
    at = {(clip.x / clip.w * 0.5f + 0.5f) * frame.target.x,
          (clip.y / clip.w * 0.5f + 0.5f) * frame.target.y};
    return onTarget(frame, at) && !underUi(frame, at);
  };
  int inView = 0, matching = 0;
  for (engine::SceneObject* g : world.findAllWithTag("Enemy")) {
    if (!g->activeInHierarchy()) continue;
    if (const auto* figure = g->getComponent<engine::Figure>()) {
      const glm::vec3 feet = g->transform().position();
      glm::vec2 torso, above;
      if (figure->pose.fall > 0 || !project(feet + glm::vec3{0, 0.7f * figure->height, 0}, torso) ||
          !project(feet + glm::vec3{0, figure->height + 1, 0}, above))
        continue;
      ++inView;
      const Rgb seen = pixel(picture, torso), behind = pixel(picture, above);
      if (distance(seen, {behind.r, behind.g, behind.b, 1}) > 0.06f) ++matching;
      continue;
    }
    engine::SceneObject* body =
        g->transform().find("Body") ? g->transform().find("Body")->sceneObject() : nullptr;
    auto* visual = body ? body->getComponent<engine::Visual>() : nullptr;
    glm::vec2 at;
    if (!visual || !project(body->transform().position(), at)) continue;
    ++inView;
    const Rgb seen = pixel(picture, at);
    const engine::Color& c = visual->color;
    // Flat shading scales the colour by 0.5 .. 1.05: compare after scaling back.
    const float k = (seen.r + seen.g + seen.b) / std::max(c.r + c.g + c.b, 1e-3f);
    if (k > 0.4f && k < 1.1f && distance({seen.r / k, seen.g / k, seen.b / k}, c) < 0.08f)
      ++matching;
  }
  if (inView > 0) {
    EXPECT_GT(matching, 0) << inView << " characters in view, none shows";
  }
}

TEST_P(Screenshots, EveryBuildSceneShowsItsScene) {
  const Size size = GetParam();
  const glm::ivec2 target{size.width, size.height};
  korvane_test::TempFolder folder;
  std::size_t scenes = 0;
  {
    app::Session probe(korvane_test::sceneOptions(folder, target), std::cout, std::cerr);
    ASSERT_TRUE(probe.start(app::PrefsAccess::None));
    scenes = probe.world().build().size();
  }
  ASSERT_GT(scenes, 0u);
  for (std::size_t i = 0; i < scenes; ++i) {
    std::ostringstream out, err;
    app::Session session(korvane_test::sceneOptions(folder, target), out, err);
    ASSERT_TRUE(session.start(app::PrefsAccess::ReadOnly)) << err.str();
    engine::World& world = session.world();
    const std::string name = world.build()[i].name;
    SCOPED_TRACE(name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
    ASSERT_TRUE(world.loadSceneNow(int(i)));
    world.runFor(kSceneSeconds);
    app::frontend::Picture picture;
    std::string error;
    // EGL is part of the set-up: without it the test fails rather than skips.
    ASSERT_TRUE(app::frontend::renderPicture(world, target, picture, error)) << error;
    ASSERT_EQ(picture.width, size.width);
    const engine::render::Frame frame = app::frontend::gameFrame(world, target);
    checkUi(frame, picture);
    checkView(world, frame, picture);
    session.finish();
  }
}

// The file's name says its kind: .jpg and .jpeg are JPEG, anything else PNG.
TEST(ScreenshotFiles, TheNameChoosesJpegOrPng) {
  const glm::ivec2 target{320, 180};
  korvane_test::TempFolder folder;
  std::ostringstream out, err;
  app::Session session(korvane_test::sceneOptions(folder, target), out, err);
  ASSERT_TRUE(session.start(app::PrefsAccess::ReadOnly)) << err.str();
  ASSERT_TRUE(session.world().loadSceneNow(0));
  session.world().runFor(0.5);
  const struct {
    const char* name;
    std::string magic;
  } cases[] = {{"a.jpg", "\xFF\xD8\xFF"},
               {"b.JPEG", "\xFF\xD8\xFF"},
               {"c.png", "\x89PNG"},
               {"d.jpg.png", "\x89PNG"},
               {"e", "\x89PNG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = folder.file(c.name);
    std::string error;
    ASSERT_TRUE(app::frontend::writeScreenshot(session.world(), target, file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::string head(c.magic.size(), '\0');
    in.read(head.data(), std::streamsize(head.size()));
    EXPECT_EQ(head, c.magic);
  }
  session.finish();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshots,
                         ::testing::Values(Size{1920, 1080}, Size{1280, 720}, Size{1024, 768},
                                           Size{2520, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
