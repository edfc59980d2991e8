/*
 * Exercises UI widgets and their bindings, rect placement, camera projection, and the Application
 * and Screen calls. Widget tests share a fixture that builds a small world; a widget fires
 * bindings, which find an operation by name on a registered receiver, and the test then reads what
 * the receiver recorded. Error reports are checked by swapping the log sink for one that stores
 * lines. Rect and camera results depend on the world's screen size, so tests set it before reading
 * positions. Camera::main, Screen and Application::quit take no world and act on the one the test
 * has just constructed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TempFolder.h"

// Receivers for widget bindings: each operation records what it was called with.
class UiTestReceiver : public engine::Behaviour {
 public:
  // The strings are the names bindings use to reach these methods, so renaming one here breaks the
  // bindings that spell it out. Each operation but Ping and Explode takes one argument.
  static void describe(engine::TypeInfo<UiTestReceiver>& t) {
    t.operation("Ping", &UiTestReceiver::ping)
        .operation("SetCount", &UiTestReceiver::setCount)
        .operation("SetFlag", &UiTestReceiver::setFlag)
        .operation("SetLabel", &UiTestReceiver::setLabel)
        .operation("SetLevel", &UiTestReceiver::setLevel)
        .operation("Explode", &UiTestReceiver::explode);
  }
  void ping() { calls.push_back("Ping"); }
  void setCount(int v) {
    count = v;
    calls.push_back("SetCount");
  }
  void setFlag(bool v) {
    flag = v;
    calls.push_back("SetFlag");
  }
  void setLabel(std::string v) {
    label = std::move(v);
    calls.push_back("SetLabel");
  }
  void setLevel(float v) {
    level = v;
    calls.push_back("SetLevel");
  }
  // Throws so that a test can check that fire reports an exception from an operation as a failure
  // instead of letting it escape.
  void explode() { throw std::runtime_error("boom"); }

  // Names in call order, growing for the life of the object; nothing here clears it. The fields
  // below keep just the latest argument.
  std::vector<std::string> calls;
  // Starts at a value no test passes in, so -1 means SetCount never reached this receiver.
  int count = -1;
  bool flag = false;
  std::string label;
  float level = -1;
};
KORVANE_REGISTER(UiTestReceiver)

// A second type answering to the same operation name.
class UiTestOtherReceiver : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<UiTestOtherReceiver>& t) {
    t.operation("SetCount", &UiTestOtherReceiver::setCount);
  }
  void setCount(int v) { count = v; }
  int count = -1;
};
KORVANE_REGISTER(UiTestOtherReceiver)

namespace {

using engine::Argument;
using engine::SceneObject;
using engine::ui::Binding;

// Captures log lines for the duration of a test.
class LogCapture {
 public:
  LogCapture() {
    // The sink captures this, so the capture has to stay at one address and outlive each log call
    // made while it is installed. The sink it replaces is kept so that the destructor can put it
    // back.
    previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      (level == engine::log::Level::Error ? errors : infos).emplace_back(line);
    });
  }
  // Without this the logger would go on calling a lambda whose object is gone.
  ~LogCapture() { engine::log::setSink(previous_); }
  bool hasError(const std::string& part) const {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
  // infos takes every line whose level is not Error, not just those logged at an info level.
  std::vector<std::string> errors, infos;

 private:
  engine::log::Sink previous_;
};

class UiWidgets : public ::testing::Test {
 protected:
  // Both receivers sit on one object, so SetCount has two possible takers there. The button's
  // object is a child of Canvas, which gives it the path /Canvas/Play that the error reports are
  // matched against.
  void SetUp() override {
    target = world.createObject("Target");
    receiver = target->addComponent<UiTestReceiver>();
    other = target->addComponent<UiTestOtherReceiver>();
    canvas = world.createObject("Canvas");
    SceneObject* play = world.createObject("Play", &canvas->transform());
    button = play->addComponent<engine::ui::Button>();
  }
  // With the defaults the binding carries no argument and names no component, leaving the receiver
  // to be found from the operation on the target object.
  Binding bind(const std::string& operation, Argument argument = {},
               const std::string& component = "") {
    Binding b;
    b.target = target;
    b.operation = operation;
    b.argument = std::move(argument);
    b.component = component;
    return b;
  }

  engine::World world;
  // Declared after world and therefore destroyed before it, so the previous sink is back in place
  // by the time the world is torn down.
  LogCapture log;
  SceneObject* target = nullptr;
  SceneObject* canvas = nullptr;
  UiTestReceiver* receiver = nullptr;
  UiTestOtherReceiver* other = nullptr;
  engine::ui::Button* button = nullptr;
};

TEST_F(UiWidgets, ButtonClickPassesTheBindingsArgument) {
  struct Case {
    std::string operation;
    Argument argument;
    std::function<bool(const UiTestReceiver&)> check;
  } cases[] = {
      {"Ping", {}, [](const UiTestReceiver& r) { return r.calls.back() == "Ping"; }},
      {"SetCount", 7, [](const UiTestReceiver& r) { return r.count == 7; }},
      {"SetFlag", true, [](const UiTestReceiver& r) { return r.flag; }},
      {"SetLabel", std::string("shop"), [](const UiTestReceiver& r) { return r.label == "shop"; }},
      {"SetLevel", 0.25f, [](const UiTestReceiver& r) { return r.level == 0.25f; }},
      {"SetLevel", 3, [](const UiTestReceiver& r) { return r.level == 3.0f; }},  // converted
  };
  // The cases share one receiver that is not reset, so each must expect a value the earlier ones
  // did not leave behind. The last SetLevel expects 3 where the one before it stored 0.25, so a
  // call that did nothing would fail. The int 3 reaches a float parameter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    button->onClick = {bind(c.operation, c.argument)};
    EXPECT_TRUE(button->click());
    EXPECT_TRUE(c.check(*receiver));
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(UiWidgets, ComponentNameChoosesTheReceiver) {
  // Both components offer SetCount and no component is named, so this one goes to UiTestReceiver.
  // Naming UiTestOtherReceiver further down sends the call there and leaves the first count at 1.
  button->onClick = {bind("SetCount", 1)};
  button->click();
  EXPECT_EQ(receiver->count, 1);
  EXPECT_EQ(other->count, -1);
  button->onClick = {bind("SetCount", 2, "UiTestOtherReceiver")};
  button->click();
  EXPECT_EQ(receiver->count, 1);
  EXPECT_EQ(other->count, 2);
}

TEST_F(UiWidgets, BrokenBindingsAreReportedWithTheWidgetAndTheRestStillFire) {
  SceneObject* gone = world.createObject("Gone");
  Binding noTarget = bind("Ping");
  noTarget.target = nullptr;
  Binding destroyedTarget = bind("Ping");
  // The target is set while the object still exists and the object is destroyed afterwards, so the
  // binding outlives what it refers to. fire has to report that just as it reports a null target.
  destroyedTarget.target = gone;
  world.destroyImmediate(gone);
  const std::vector<Binding> broken = {noTarget,         destroyedTarget,
                                       bind("Missing"),  bind("Ping", {}, "UiTestOtherReceiver"),
                                       bind("SetCount"),  // needs an argument, none given
                                       bind("Explode")};
  for (const Binding& b : broken) {
    SCOPED_TRACE(b.operation);
    // Cleared for each binding, so an error left by the previous one cannot satisfy the check
    // below.
    log.errors.clear();
    EXPECT_FALSE(engine::ui::fire(b, *button));
    EXPECT_TRUE(log.hasError("/Canvas/Play:Button")) << (log.errors.empty() ? "" : log.errors[0]);
  }
  // The six failing bindings come first and the good one last. A count of 5 therefore shows that
  // firing went on past each failure, including the thrown exception, while the result is still
  // false because some of the list failed.
  std::vector<Binding> mixed = broken;
  mixed.push_back(bind("SetCount", 5));
  EXPECT_FALSE(engine::ui::fire(mixed, *button));
  EXPECT_EQ(receiver->count, 5);
}

TEST_F(UiWidgets, ButtonCallsListenersThenBindings) {
  std::vector<std::string> order;
  button->listeners.push_back([&] { order.push_back("listener"); });
  button->onClick = {bind("Ping")};
  ASSERT_TRUE(button->click());
  order.insert(order.end(), receiver->calls.begin(), receiver->calls.end());
  EXPECT_EQ(order, (std::vector<std::string>{"listener", "Ping"}));
}

TEST_F(UiWidgets, UnavailableButtonDoesNotFire) {
  struct Case {
    const char* name;
    std::function<void(engine::ui::Button&, SceneObject& canvas)> make;
  } cases[] = {
      {"not interactable", [](auto& b, auto&) { b.interactable = false; }},
      {"disabled", [](auto& b, auto&) { b.setEnabled(false); }},
      {"hidden", [](auto& b, auto&) { b.sceneObject()->setActive(false); }},
      {"parent hidden", [](auto&, auto& c) { c.setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own button, because a change such as interactable = false stays on the
    // button it was made to.
    SceneObject* obj = world.createObject("Extra", &canvas->transform());
    auto* b = obj->addComponent<engine::ui::Button>();
    int heard = 0;
    b->listeners.push_back([&] { ++heard; });
    b->onClick = {bind("Ping")};
    // Applied after the listener and binding are attached, so an unavailable button is the only
    // reason for silence. The last case leaves the button alone and switches off its parent, so
    // click has to take the ancestors into account too.
    c.make(*b, *canvas);
    EXPECT_FALSE(b->click());
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(receiver->calls.empty());
    // Undoes the case that hides the shared canvas; otherwise a case placed after it would pass
    // merely because its parent was still inactive.
    canvas->setActive(true);
  }
}

TEST_F(UiWidgets, ToggleNotifiesOnlyOnChange) {
  auto* toggle = canvas->addComponent<engine::ui::Toggle>();
  std::vector<bool> heard;
  toggle->listeners.push_back([&](bool on) { heard.push_back(on); });
  toggle->onValueChanged = {bind("SetFlag")};  // receives the toggle's state
  // The toggle starts off, so this call changes nothing and is silent. The next turns it on and
  // notifies, the repeat is silent, and turning it off notifies again, giving true, false. The
  // last change skips notification, so the toggle ends on while the receiver still holds false.
  toggle->setIsOn(false);
  toggle->setIsOn(true);
  toggle->setIsOn(true);
  EXPECT_TRUE(receiver->flag);
  toggle->setIsOn(false);
  toggle->setIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(receiver->calls.size(), 2u);
  EXPECT_FALSE(receiver->flag);
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiWidgets, SliderNotifiesOnlyWhenTheStoredValueChanges) {
  auto* slider = canvas->addComponent<engine::ui::Slider>();
  // The range is set before any value because setValue clamps against it; 12 could not be stored
  // as 10 under the default range of 0 to 1.
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> heard;
  slider->listeners.push_back([&](float v) { heard.push_back(v); });
  slider->onValueChanged = {bind("SetLevel")};
  // Comparison is made on the stored value, not the input. 3.2 is stored as 3 and notifies, and
  // 3.4 also rounds to 3 and stays silent. 12 is clamped to 10 and notifies, and 15 lands on 10
  // again. NaN is ignored, and the final 4 is stored without telling anyone, so the receiver's
  // level stays at 10.
  slider->setValue(3.2f);
  slider->setValue(3.4f);  // still 3
  slider->setValue(12);
  slider->setValue(15);  // still 10
  slider->setValue(std::numeric_limits<float>::quiet_NaN());
  slider->setValueWithoutNotify(4);
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));
  EXPECT_EQ(receiver->calls.size(), 2u);
  EXPECT_EQ(receiver->level, 10);
  EXPECT_EQ(slider->value(), 4);
}

TEST(UiSlider, ClampsAndRounds) {
  engine::World world;
  auto* slider = world.createObject("S")->addComponent<engine::ui::Slider>();
  // Whole-number rounding must not leave the range: with 0.5 to 2.5, an input of 0.5 becomes 1, as
  // 0 would be below the minimum. Between 0.2 and 0.8 there is no whole number, so 0.5 is kept as
  // it is. With the ends reversed as 10 and 0, an input of 20 still ends at 10.
  struct Case {
    float min, max;
    bool whole;
    float input, expected;
  } cases[] = {
      {0, 1, false, 0.4f, 0.4f},      {0, 1, false, 1.5f, 1},      {0, 1, false, -2, 0},
      {0, 10, true, 3.4f, 3},         {0, 10, true, 3.6f, 4},      {0, 10, true, 12, 10},
      {-5, 5, true, -5.4f, -5},       {0.5f, 2.5f, true, 0.5f, 1},  // nearest whole inside range
      {0.2f, 0.8f, true, 0.5f, 0.5f},                               // no whole number in range
      {10, 0, false, 20, 10},                                       // reversed range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.min << ".." << c.max << " whole=" << c.whole << " " << c.input);
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    // Has to come after the three settings above, since one slider serves all the cases and the
    // input is to be fitted to this case's range.
    slider->setValue(c.input);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
}

// Scene data writes fields directly; the widgets still read in range.
TEST(UiReflectedValues, OutOfRangeFieldsReadClamped) {
  engine::World world;
  SceneObject* g = world.createObject("W");
  auto* image = g->addComponent<engine::ui::Image>();
  auto* slider = g->addComponent<engine::ui::Slider>();
  // Finds the field by its described name and writes to its address, going past the setters and
  // their clamping. The cast is valid only for float fields. self turns the component pointer into
  // the one that field addresses are worked out from.
  auto write = [](engine::Component* c, const char* field, float v) {
    const engine::TypeDescription* d = c->description();
    // A failed ASSERT returns from this lambda only; the test itself carries on.
    ASSERT_NE(d, nullptr);
    const engine::FieldInfo* f = d->field(field);
    ASSERT_NE(f, nullptr);
    *static_cast<float*>(f->address(d->self(c))) = v;
  };
  // The stored field is out of range, so the clamping has to happen on reading: 3 reads as 1 and
  // -1 reads as 0.
  write(image, "fill", 3);
  EXPECT_EQ(image->fillAmount(), 1);
  write(image, "fill", -1);
  EXPECT_EQ(image->fillAmount(), 0);
  write(slider, "value", 5);  // range 0..1
  EXPECT_EQ(slider->value(), 1);
}

TEST(UiImage, FillAmountStaysInZeroToOne) {
  engine::World world;
  auto* image = world.createObject("I")->addComponent<engine::ui::Image>();
  struct Case {
    float input, expected;
  } cases[] = {{0.3f, 0.3f},
               {-0.5f, 0},
               {2, 1},
               {1, 1},
               {std::numeric_limits<float>::quiet_NaN(), 1},  // ignored
               {0, 0}};
  // Order matters here: one image is reused and NaN leaves the amount alone, so the NaN case
  // expects the 1 set by the case before it. Moving that row changes its expected value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    image->setFillAmount(c.input);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.expected);
  }
}

TEST(UiUiRect, PlacesByAnchorPositionSizeAndPivot) {
  struct Case {
    const char* name;
    glm::vec2 anchor, position, size, pivot;
    // The lower corner is anchor * screen + position - pivot * size, with the origin at the bottom
    // left. For the top right case on the large screen that is 1920 - 10 - 100 = 1810 and 1080 -
    // 10 - 50 = 1020.
    glm::vec2 minOnHd, minOnSmall;  // 1920x1080 and 800x600
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {910, 515}, {350, 275}},
      {"bottom left", {0, 0}, {10, 20}, {100, 50}, {0, 0}, {10, 20}, {10, 20}},
      {"top right", {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {1810, 1020}, {690, 540}},
      {"top centre", {0.5f, 1}, {0, 0}, {200, 40}, {0.5f, 1}, {860, 1040}, {300, 560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    auto* r = world.createObject("R")->addComponent<engine::ui::UiRect>();
    r->anchor = c.anchor;
    r->position = c.position;
    r->size = c.size;
    r->pivot = c.pivot;
    world.setScreenSize({1920, 1080});
    EXPECT_EQ(r->screenRect().min, c.minOnHd);
    EXPECT_EQ(r->screenRect().size, c.size);
    // The same rect is read again after the change, so the placement has to follow the current
    // screen size and not one remembered from the first read.
    world.setScreenSize({800, 600});
    EXPECT_EQ(r->screenRect().min, c.minOnSmall);
  }
}

TEST(UiUiRect, ChildIsPlacedInsideItsParentRect) {
  engine::World world;
  world.setScreenSize({800, 600});
  SceneObject* panel = world.createObject("Panel");
  auto* pr = panel->addComponent<engine::ui::UiRect>();
  pr->anchor = {1, 1};
  pr->pivot = {1, 1};
  pr->size = {400, 200};  // top right: min (400, 400)
  // A plain object in between does not change the placement.
  SceneObject* group = world.createObject("Group", &panel->transform());
  SceneObject* icon = world.createObject("Icon", &group->transform());
  auto* ir = icon->addComponent<engine::ui::UiRect>();
  ir->anchor = {0.5f, 0};
  ir->pivot = {0.5f, 0};
  ir->position = {0, 10};
  ir->size = {50, 50};
  // Measured from the panel, whose lower corner is (400, 400): x is 400 + 0.5 * 400 - 0.5 * 50 =
  // 575 and y is 400 + 10 = 410.
  EXPECT_EQ(ir->screenRect().min, glm::vec2(575, 410));
  // The icon spans 575 to 625 across and 410 to 460 up, so the first point is its centre and the
  // second lies below it.
  EXPECT_TRUE(ir->screenRect().contains({600, 435}));
  EXPECT_FALSE(ir->screenRect().contains({600, 300}));
  world.setScreenSize({1600, 1200});
  // The panel keeps its size but moves with the top right corner to (1200, 1000), and the icon
  // moves along: 1200 + 200 - 25 = 1375 and 1000 + 10 = 1010.
  EXPECT_EQ(ir->screenRect().min, glm::vec2(1375, 1010));
}

// ------------------------------------------------------------------------------ camera

void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraProjection, ProjectsToPixelsFromTheBottomLeft) {
  // Half of the 60 degree vertical field of view. At depth 10 the visible half height is 10 * t30,
  // and the half width is that times the aspect ratio, which is how the edge points below are
  // built.
  const float t30 = std::tan(glm::radians(30.0f));
  struct Case {
    const char* name;
    float fov;
    glm::vec2 screen;
    glm::vec3 cameraPosition, cameraEuler, point;
    // Pixels in x and y, with the distance along the camera's forward axis in z. In the wide case,
    // 90 degrees gives a half height equal to the depth, so y = 2 at depth 4 is half way up the
    // upper half: 300 + 150 = 450.
    glm::vec3 expected;
  } cases[] = {
      {"ahead", 60, {1920, 1080}, {}, {}, {0, 0, 10}, {960, 540, 10}},
      {"ahead small", 60, {800, 600}, {}, {}, {0, 0, 10}, {400, 300, 10}},
      {"top edge", 60, {1920, 1080}, {}, {}, {0, 10 * t30, 10}, {960, 1080, 10}},
      {"left edge", 60, {1920, 1080}, {}, {}, {-10 * t30 * 16 / 9, 0, 10}, {0, 540, 10}},
      {"left edge small", 60, {800, 600}, {}, {}, {-10 * t30 * 4 / 3, 0, 10}, {0, 300, 10}},
      {"quarter right", 60, {800, 600}, {}, {}, {5 * t30 * 4 / 3, 0, 10}, {600, 300, 10}},
      {"wide fov top", 90, {1920, 1080}, {}, {}, {0, 10, 10}, {960, 1080, 10}},
      {"wide fov half up", 90, {800, 600}, {}, {}, {0, 2, 4}, {400, 450, 4}},
      {"moved camera", 60, {1920, 1080}, {0, 1, -10}, {}, {0, 1, 0}, {960, 540, 10}},
      // Turned right to face +X: world +Z is then on the camera's left.
      {"turned right", 60, {800, 600}, {}, {0, 90, 0}, {10, 0, 0}, {400, 300, 10}},
      {"turned right, +Z left",
       60,
       {800, 600},
       {},
       {0, 90, 0},
       {10, 0, 5 * t30 * 4 / 3},
       {200, 300, 10}},
      // Pitched down 90: looking along -Y, the camera's up is world +Z.
      {"looking down", 60, {800, 600}, {0, 10, 0}, {90, 0, 0}, {0, 0, 5 * t30}, {400, 450, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    world.setScreenSize(c.screen);
    SceneObject* g = world.createObject("Cam");
    g->transform().setPosition(c.cameraPosition);
    g->transform().setEulerAngles(c.cameraEuler);
    auto* cam = g->addComponent<engine::Camera>();
    cam->fieldOfView = c.fov;
    expectNear(cam->worldToScreenPoint(c.point), c.expected, 0.01f);
    // Viewport coordinates are the same projection with pixels divided by the screen size, so 960
    // of 1920 becomes 0.5. Depth is not scaled.
    const glm::vec3 v = cam->worldToViewportPoint(c.point);
    expectNear(v, {c.expected.x / c.screen.x, c.expected.y / c.screen.y, c.expected.z}, 1e-4f);
  }
}

TEST(CameraProjection, DepthIsNegativeBehindTheCamera) {
  engine::World world;
  SceneObject* g = world.createObject("Cam");
  g->transform().setPosition({0, 0, 5});
  auto* cam = g->addComponent<engine::Camera>();
  // An unrotated camera looks along +Z, so from z = 5 the world origin lies 5 units behind it.
  EXPECT_NEAR(cam->worldToScreenPoint({0, 0, 0}).z, -5, 1e-5f);
  EXPECT_NEAR(cam->worldToScreenPoint({3, 2, 5}).z, 0, 1e-5f);
  // A point level with the camera has depth 0, where a plain perspective divide would divide by
  // zero. The pixel position has no useful value there, but it must still be finite.
  const glm::vec3 inPlane = cam->worldToScreenPoint({3, 2, 5});
  EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST(CameraProjection, ScreenAndWorldRoundTrip) {
  for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(800, 600)}) {
    engine::World world;
    world.setScreenSize(screen);
    SceneObject* g = world.createObject("Cam");
    g->transform().setPosition({3, 2, -7});
    // All three angles are non-zero, so the round trip goes through a combined rotation.
    g->transform().setEulerAngles({20, -35, 5});
    auto* cam = g->addComponent<engine::Camera>();
    cam->fieldOfView = 50;
    for (glm::vec3 p : {glm::vec3(0, 0, 1), glm::vec3(100, 900, 25), glm::vec3(1919, 1, 3),
                        glm::vec3(640, 360, 300)}) {
      SCOPED_TRACE(testing::Message()
                   << screen.x << "x" << screen.y << " " << p.x << "," << p.y << "," << p.z);
      // The z of p is read as depth in front of the camera, and projecting the result must give
      // back the same pixel and the same depth.
      const glm::vec3 w = cam->screenToWorldPoint(p);
      expectNear(cam->worldToScreenPoint(w), p, 0.02f);
      const glm::vec3 v{p.x / screen.x, p.y / screen.y, p.z};
      expectNear(cam->viewportToWorldPoint(v), w, 1e-3f);
      // The ray through the pixel starts on the near plane and passes through the point.
      glm::vec3 origin, direction;
      cam->screenPointToRay(p, origin, direction);
      EXPECT_NEAR(glm::length(direction), 1, 1e-5f);
      EXPECT_NEAR(cam->worldToScreenPoint(origin).z, cam->nearClip, 1e-4f);
      // The directions agree only while p.z is greater than nearClip. For a point nearer than the
      // ray's origin, this vector would point backwards.
      const glm::vec3 toPoint = glm::normalize(w - origin);
      expectNear(toPoint, direction, 1e-4f);
    }
  }
}

TEST(CameraMain, PrefersTheTaggedCameraElseTheHighestDepth) {
  engine::World world;
  // With no camera in the world the result is null, so a caller has to check it.
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* low = world.createObject("Low")->addComponent<engine::Camera>();
  auto* high = world.createObject("High")->addComponent<engine::Camera>();
  low->depth = -1;
  high->depth = 2;
  EXPECT_EQ(engine::Camera::main(), high);
  SceneObject* tagged = world.createObject("Tagged");
  tagged->tag = "MainCamera";
  auto* main = tagged->addComponent<engine::Camera>();
  // The lowest depth of the three, so the tag alone can make this camera win. Once it is disabled
  // the choice falls back to depth 2, and after that object is switched off too, to depth -1.
  main->depth = -5;
  EXPECT_EQ(engine::Camera::main(), main);
  main->setEnabled(false);
  EXPECT_EQ(engine::Camera::main(), high);
  high->sceneObject()->setActive(false);
  EXPECT_EQ(engine::Camera::main(), low);
}

// ------------------------------------------------------------------------------ platform

class ApplicationOpenURL : public ::testing::Test {
 protected:
  // The opener settings and last address are static and would carry over into the next test.
  // Openers still running are waited for before the settings are reset.
  void TearDown() override {
    engine::Application::waitForOpeners();
    engine::Application::setOpenerEnabled(false);
    engine::Application::setOpenerProgram("");
    engine::Application::clearLastOpenedURL();
  }
  LogCapture log;
};

TEST_F(ApplicationOpenURL, HeadlessLogsAndRemembersTheAddress) {
  for (const std::string url :
       {"https://example.com/store?id=1", "http://example.com", "HTTPS://Example.com/"}) {
    SCOPED_TRACE(url);
    log.infos.clear();
    EXPECT_TRUE(engine::Application::openURL(url));
    // With no opener enabled, exactly one line is logged. The scheme is accepted in either case,
    // and the address is logged and remembered as written, capitals included.
    EXPECT_EQ(log.infos, std::vector<std::string>{"open URL: " + url});
    EXPECT_EQ(engine::Application::lastOpenedURL(), url);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(ApplicationOpenURL, RefusesAddressesThatAreNotWebPages) {
  // A good address goes first, so the end of the test can show that refused ones do not replace
  // the remembered address.
  engine::Application::openURL("https://example.com/ok");
  log.infos.clear();
  // Besides other schemes, the list has an address with no host, one with a single slash, a
  // leading space, something that looks like a command-line option, and an embedded newline. Each
  // must give exactly one error.
  for (const std::string url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
        "https:/example.com", " https://example.com", "--help", "https://example.com/\nrm -rf"}) {
    SCOPED_TRACE(url);
    log.errors.clear();
    EXPECT_FALSE(engine::Application::openURL(url));
    EXPECT_EQ(log.errors.size(), 1u);
  }
  EXPECT_TRUE(log.infos.empty());
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.com/ok");
}

TEST_F(ApplicationOpenURL, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build opens addresses with window.open, not an opener program";
#endif
  namespace fs = std::filesystem;
  korvane_test::TempFolder folder;
  const fs::path& dir = folder.path();
  const fs::path opener = dir / "opener";
  {
    // The inner scope closes the script before it is run; until then its text may still sit in the
    // buffer, and Linux refuses to execute a file that is open for writing. The script writes its
    // argument count and first argument to args.txt beside itself.
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  engine::Application::setOpenerEnabled(true);
  engine::Application::setOpenerProgram(opener.string());
  const fs::path marker = dir / "pwned";
  // A shell would split this at the space and run the touch command, creating the marker file.
  // Passed on directly, it arrives as plain text.
  const std::string url = "https://example.com/a b?x=1&y=$(touch " + marker.string() + ");`id`";
  ASSERT_TRUE(engine::Application::openURL(url));
  // The opener is a separate process, so args.txt is complete only after this wait. The result is
  // the number of openers waited for.
  EXPECT_EQ(engine::Application::waitForOpeners(), 1);
  std::ifstream in(dir / "args.txt");
  std::stringstream got;
  got << in.rdbuf();
  // The leading 1 is the script's argument count, which shows that the space did not split the
  // address.
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(marker));

  // A program that cannot be started must make openURL return false and log an error, even though
  // the address itself is acceptable.
  engine::Application::setOpenerProgram((dir / "missing-opener").string());
  EXPECT_FALSE(engine::Application::openURL("https://example.com"));
  EXPECT_FALSE(log.errors.empty());
}

TEST(ApplicationAndScreen, ActOnTheCurrentWorld) {
  engine::World world;
  world.setScreenSize({1280, 720});
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_FALSE(world.quitRequested());
  // Sets a flag on the world instead of ending the process, which is why the test can go on to
  // read it.
  engine::Application::quit();
  EXPECT_TRUE(world.quitRequested());
}

TEST(UiRegistration, WidgetTypesAreCreatableByName) {
  engine::World world;
  SceneObject* g = world.createObject("G");
  for (const char* name :
       {"Text", "Image", "Button", "Toggle", "Slider", "UiRect", "Camera", "Visual"}) {
    SCOPED_TRACE(name);
    engine::Component* c = g->addComponent(std::string(name));
    // Stops the test here because the next check dereferences c.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeName(), name);
  }
  // Binding and Transform are looked up, not added: a binding is a value held by widgets, and the
  // object already has its transform.
  EXPECT_NE(engine::TypeRegistry::instance().find("Binding"), nullptr);
  EXPECT_NE(engine::TypeRegistry::instance().find("Transform"), nullptr);
  EXPECT_EQ(g->transform().typeName(), "Transform");
}

}  // namespace
