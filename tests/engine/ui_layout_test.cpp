/*
 * Checks where VerticalStack puts the rows of a box, both filling from the top and with the last
 * row resting at the bottom, once a world step has run the layout.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalStack.h"

namespace {

using engine::ui::UiRect;

TEST(VerticalStack, StacksShownRowsFromTheTopOrWithTheLastOneAtTheBottom) {
  for (bool fromBottom : {false, true}) {
    engine::World world;
    world.setScreenSize({1000, 1000});
    engine::SceneObject* box = world.createObject("Box");
    auto* rect = box->addComponent<UiRect>();
    rect->size = {400, 500};
    auto* layout = box->addComponent<engine::ui::VerticalStack>();
    layout->spacing = 10;
    layout->padding = 5;
    layout->fromBottom = fromBottom;
    UiRect* rows[3];
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* row = world.createObject("Row", &box->transform());
      rows[i] = row->addComponent<UiRect>();
      rows[i]->size = {300, 100};
    }
    rows[1]->pivot = {0.5f, 0};  // the pivot does not change where a row lands
    // An inactive child must not take up a slot, or the expected positions would shift.
    world.createObject("Hidden", &box->transform())->setActive(false);
    world.step();
    const float boxBottom = rect->screenRect().min.y;               // 250
    // From the top, the first row sits at 500 - 5 - 100 = 395 and each next one 100 + 10 lower.
    // From the bottom, the last row sits at the padding, 5.
    const float expected[2][3] = {{395, 285, 175}, {225, 115, 5}};  // row bottoms, from the box's
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(rows[i]->screenRect().min.y - boxBottom, expected[fromBottom][i], 1e-3)
          << "fromBottom " << fromBottom << " row " << i;
  }
}

}  // namespace
