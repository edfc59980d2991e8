// The scenes' sprites as the player sees them: every sprite name a scene file gives (an
// image's sprite, a skin changer's pictures) has a picture, and a menu's frame draws those
// pictures rather than plain shapes with words standing in for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/UiPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedScenes.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every sprite name in `node` (an object of a scene file, with its children), as
// "path: sprite" for those without a picture.
void spritesWithoutPicture(const json& node, const std::string& path,
                           std::vector<std::string>& missing) {
  if (node.is_array()) {
    for (const json& item : node) spritesWithoutPicture(item, path, missing);
    return;
  }
  if (!node.is_object()) return;
  const std::string here = node.contains("name") && node["name"].is_string()
                               ? path + "/" + node["name"].get<std::string>()
                               : path;
  auto check = [&](const json& name) {
    if (name.is_string() && !engine::render::pictureFor(name.get<std::string>()))
      missing.push_back(here + ": \"" + name.get<std::string>() + "\"");
  };
  for (const auto& [key, value] : node.items()) {
    if (key == "sprite") check(value);
    if (key == "SkinImages" && value.is_array())
      for (const json& name : value) check(name);
    if (value.is_structured()) spritesWithoutPicture(value, here, missing);
  }
}

TEST(ScenePictures, EverySpriteTheScenesNameHasAPicture) {
  const fs::path scenes = fs::path(KORVANE_SOURCE_DIR) / "scenes";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scenes)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const json scene = json::parse(in, nullptr, false);
    ASSERT_FALSE(scene.is_discarded()) << entry.path() << ": not JSON";
    std::vector<std::string> missing;
    spritesWithoutPicture(scene, "", missing);
    for (const std::string& m : missing)
      ADD_FAILURE() << fs::relative(entry.path(), scenes).string() << " " << m << " has no picture";
    ++files;
  }
  EXPECT_GT(files, 5) << "the scene files were not found in " << scenes;
}

// The checker itself: a picture-less name is reported with where it is; known ones are not.
TEST(ScenePictures, TheCheckNamesTheObjectAndTheSprite) {
  const json scene = json::parse(R"({"objects": [{"name": "Canvas", "children": [
      {"name": "Coin", "components": [{"type": "Image", "sprite": "icon_coin"}]},
      {"name": "Odd", "components": [{"type": "Image", "sprite": "icon_nothing"}]},
      {"name": "Skins", "components": [{"type": "Changer", "SkinImages": ["skin_arctic", "skin_x"]}]}
  ]}]})");
  std::vector<std::string> missing;
  spritesWithoutPicture(scene, "", missing);
  EXPECT_EQ(missing, (std::vector<std::string>{"/Canvas/Odd: \"icon_nothing\"",
                                               "/Canvas/Skins: \"skin_x\""}));
}

class MenuPictures : public korvane_test::ShippedScenesTest {
 protected:
};

// Each shown image with a picture is drawn as a sprite (and never as a plain shape), and
// every word drawn belongs to a text of the scene: none stands in for a missing picture.
TEST_F(MenuPictures, TheMenuFrameDrawsPicturesAndOnlyTheScenesTexts) {
  engine::World& world = session_->world();
  for (const char* scene : {"KorvaneMainMenu", "HuntingMainMenu"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(world.loadSceneNow(world.buildIndexOf(scene)));
    world.step();
    const engine::render::Frame frame = engine::render::FrameBuilder{}.build(world, {1920, 1080});
    int pictured = 0;
    for (engine::SceneObject* g : world.objectsInOrder(false)) {
      const auto* image = g->getComponent<engine::ui::Image>();
      if (!g->activeInHierarchy() || !image || !image->isEnabled()) continue;
      if (!engine::render::pictureFor(image->sprite) || image->fillAmount() <= 0) continue;
      const std::string path = g->path();
      bool sprite = false;
      for (const auto& d : frame.ui) {
        if (d.path != path) continue;
        EXPECT_NE(d.shape, engine::render::Shape2D::Rect) << path << " drawn as a rectangle";
        EXPECT_NE(d.shape, engine::render::Shape2D::Disc) << path << " drawn as a disc";
        EXPECT_NE(d.shape, engine::render::Shape2D::Ring) << path << " drawn as a ring";
        sprite =
            sprite || (d.shape == engine::render::Shape2D::Sprite && d.sprite == image->sprite);
      }
      EXPECT_TRUE(sprite) << path << ": no picture of \"" << image->sprite << "\" drawn";
      ++pictured;
    }
    EXPECT_GT(pictured, 10);
    for (const auto& d : frame.ui) {
      if (d.shape != engine::render::Shape2D::Text || d.path.empty() || d.path[0] != '/') continue;
      const engine::SceneObject* g = world.find(d.path);
      ASSERT_NE(g, nullptr) << d.path;
      EXPECT_NE(g->getComponent<engine::ui::Text>(), nullptr)
          << d.path << " draws \"" << d.text << "\" without a text of its own";
    }
  }
}

}  // namespace
