// The front end's logic that needs no display: the mixer, touches on UI widgets, desktop
// keys and mouse turned into touch-controls names, the UI screen for a target's shape and
// the frame built from a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopControls.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/UiPictures.h"
#include "engine/render/Visual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::MixSettings;
using engine::audio::Voice;

// ---------------------------------------------------------------- mixer

AudioClip constantClip(float value, int samples) {
  AudioClip c;
  // At 100 samples a second one sample lasts 0.01 s, so the 10-sample clips below last 0.1 s. The
  // mixes also run at rate 100, which makes one output frame advance exactly one sample at pitch
  // 1.
  c.rate = 100;
  c.samples.assign(std::size_t(samples), value);
  return c;
}

// Mixes into a zeroed buffer of interleaved left and right samples and returns the left one of
// frame `at`, found at index `at * 2`. `at` must be below `frames`, since the index is not
// checked.
float leftAt(const std::vector<Voice>& voices, const MixSettings& settings, int frames, int at) {
  std::vector<float> out(std::size_t(frames) * 2, 0.0f);
  engine::audio::mix(voices, settings, out.data(), frames);
  return out[std::size_t(at) * 2];
}

// Each row changes one thing from a plain voice at default settings, or pairs a kind of voice with
// a switch, so a failing row points at one rule of the mixer.
TEST(Mixer, VolumePitchLoopFalloffAndSwitches) {
  const AudioClip half = constantClip(0.5f, 10);
  MixSettings s;
  s.rate = 100;
  struct Case {
    const char* what;
    Voice voice;
    MixSettings settings;
    int at;
    float expected;
  };
  const Voice plain{&half};
  Voice quiet = plain;
  quiet.volume = 0.5f;
  Voice past = plain;
  // The position counts in seconds: 0.2 s at rate 100 is sample 20. Without looping that is
  // silence; with looping it wraps to 20 mod 10 = sample 0 and is heard at full level.
  past.position = 0.2;  // 20 samples into a 10-sample clip
  Voice looped = past;
  looped.loop = true;
  Voice fast = plain;
  fast.pitch = 2;  // the 10 samples last 5 frames
  Voice far = plain;
  // A blend of 1 makes the distance count in full. The offset lies straight ahead, so neither side
  // is favoured and the falloff alone changes the level: 5 m / 20 m = 0.25.
  far.spatialBlend = 1;
  far.offset = {0, 0, 20};
  Voice music = plain;
  music.music = true;
  // The copies are taken after the rate is set, so these settings also run at 100 and differ from
  // `s` in one field.
  MixSettings soundOff = s, musicOff = s, halfListener = s;
  soundOff.soundOn = false;
  musicOff.musicOn = false;
  halfListener.listenerVolume = 0.5f;
  // cos(45 degrees) is about 0.7071, and times the square root of 2 that gives 1 within rounding.
  // A centred voice therefore keeps the level of its clip, 0.5 in the plain case.
  const float centre = std::cos(0.25f * 3.14159265f) * 1.41421356f;  // equal-power middle
  const std::vector<Case> cases = {
      {"plain", plain, s, 0, 0.5f * centre},
      {"half volume", quiet, s, 0, 0.25f * centre},
      {"listener at half", plain, halfListener, 0, 0.25f * centre},
      {"past the end", past, s, 0, 0},
      {"a loop goes round", looped, s, 0, 0.5f * centre},
      {"pitch 2 ends sooner", fast, s, 6, 0},
      {"pitch 2 plays at first", fast, s, 4, 0.5f * centre},
      {"20 m away, heard from 5 m", far, s, 0, 0.5f * 0.25f * centre},
      {"sound switch off", plain, soundOff, 0, 0},
      {"music with the sound switch off", music, soundOff, 0, 0.5f * centre},
      {"music switch off", music, musicOff, 0, 0},
  };
  // Eight frames are mixed, enough for the latest frame read, 6. At pitch 2 frame 4 reads sample
  // 8, still inside the clip, while frame 6 would need sample 12 of 10 and has to be silent.
  for (const Case& c : cases)
    EXPECT_NEAR(leftAt({c.voice}, c.settings, 8, c.at), c.expected, 1e-4f) << c.what;
}

TEST(Mixer, SumsAreClampedAndSidesPan) {
  const AudioClip full = constantClip(1, 10);
  MixSettings s;
  s.rate = 100;
  std::vector<float> out(2, 0.0f);
  // Two full-scale voices add up to 2, and the output has to be held at exactly 1.
  engine::audio::mix({Voice{&full}, Voice{&full}}, s, out.data(), 1);
  EXPECT_EQ(out[0], 1.0f);
  Voice right{&full};
  right.spatialBlend = 1;
  right.offset = {3, 0, 0};
  // Clears the 1.0 left by the first mix, so that the comparison of the two sides rests on the
  // panned voice alone.
  std::fill(out.begin(), out.end(), 0.0f);
  engine::audio::mix({right}, s, out.data(), 1);
  EXPECT_GT(out[1], out[0]);
}

// ---------------------------------------------------------------- UI screen and frames

TEST(FrameBuilder, TheUiScreenKeepsTheCanvasOnEveryShape) {
  struct Case {
    glm::ivec2 target;
    glm::vec2 screen;
  };
  // The scale is the smaller of width / 1920 and height / 1080, and the target divided by it is
  // the UI screen. For 1024 x 768 that is 0.533, giving 1920 x 1440; for 3440 x 1440 it is 1.333,
  // giving 2580 x 1080. The spare room thus goes to one axis and the 1920 x 1080 canvas still
  // fits.
  for (const Case& c : {Case{{1920, 1080}, {1920, 1080}}, Case{{1280, 720}, {1920, 1080}},
                        Case{{1024, 768}, {1920, 1440}}, Case{{2520, 1080}, {2520, 1080}},
                        Case{{3440, 1440}, {2580, 1080}}}) {
    EXPECT_EQ(engine::render::logicalScreenFor(c.target), c.screen)
        << c.target.x << "x" << c.target.y;
  }
}

// The game is landscape: an upright phone gets the "turn your phone" screen over a landscape
// game, an upright desktop window a 16:9 band across its middle.
TEST(FrameBuilder, UprightScreensTurnOrLetterboxNeverSqueeze) {
  EXPECT_EQ(engine::render::logicalScreenFor({1080, 2400}), glm::vec2(1920, 1080));
  engine::World world;
  world.setScreenSize(engine::render::logicalScreenFor({1080, 2400}));
  world.createObject("Canvas")->addComponent<engine::ui::UiRect>()->stretch = true;
  const engine::render::Frame frame = engine::render::FrameBuilder{}.build(world, {1080, 2400});
  EXPECT_FALSE(frame.hasCamera);
  bool asks = false;
  for (const auto& d : frame.ui) asks = asks || d.text == "Turn your phone";
  EXPECT_TRUE(asks);
  struct Case {
    glm::ivec2 window, origin, size;
  };
  for (const Case& c :
       {Case{{1280, 720}, {0, 0}, {1280, 720}}, Case{{1024, 768}, {0, 0}, {1024, 768}},
        Case{{720, 1280}, {0, 437}, {720, 405}}}) {
    const auto view = engine::render::letterboxFor(c.window);
    EXPECT_EQ(view.origin, c.origin) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(view.size, c.size) << c.window.x << "x" << c.window.y;
  }
}

struct UiScene : ::testing::Test {
  engine::World world;
  engine::SceneObject* canvas = nullptr;
  void SetUp() override {
    world.setScreenSize({1920, 1080});
    world.system<engine::ui::PointerInput>();
    canvas = world.createObject("Canvas");
    canvas->addComponent<engine::ui::UiRect>()->size = {1920, 1080};
  }
  engine::SceneObject* widget(const std::string& name, glm::vec2 position, glm::vec2 size) {
    engine::SceneObject* g = world.createObject(name, &canvas->transform());
    auto* r = g->addComponent<engine::ui::UiRect>();
    r->position = position;
    r->size = size;
    return g;
  }
  void tap(glm::vec2 at, int finger = 0) {
    world.input().queueTouch(finger, engine::TouchPhase::Began, at);
    world.step();
    world.input().queueTouch(finger, engine::TouchPhase::Ended, at);
    world.step();
  }
};

TEST_F(UiScene, TouchesPressTheTopmostUsableWidget) {
  // Under covers x 860 to 1060 and Over x 910 to 1110, both at y 490 to 590, so the tap at {970,
  // 540} is inside the two of them.
  int under = 0, over = 0;
  auto* a = widget("Under", {0, 0}, {200, 100})->addComponent<engine::ui::Button>();
  a->listeners.push_back([&] { ++under; });
  auto* b = widget("Over", {50, 0}, {200, 100})->addComponent<engine::ui::Button>();
  b->listeners.push_back([&] { ++over; });
  const glm::vec2 middle{960, 540};
  tap(middle + glm::vec2{10, 0});  // inside both: the later one is on top
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  b->interactable = false;  // a greyed button lets the touch through to the one below
  tap(middle + glm::vec2{10, 0});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
  // Lifting elsewhere is no click.
  world.input().queueTouch(0, engine::TouchPhase::Began, middle);
  world.step();
  // Over is still greyed, so the press landed on Under; the release at {10, 10} is outside it, and
  // its count has to stay at 1.
  world.input().queueTouch(0, engine::TouchPhase::Ended, {10, 10});
  world.step();
  EXPECT_EQ(under, 1);
}

// A shown modal panel shades the whole screen under it and takes the touches of everything
// drawn before it, its own buttons still work; hidden, it lets them through again.
TEST_F(UiScene, AModalPanelCoversAndBlocksWhatLiesBeneath) {
  int menu = 0, yes = 0;
  widget("Menu", {0, 0}, {400, 100})->addComponent<engine::ui::Button>()->listeners.push_back([&] {
    ++menu;
  });
  engine::SceneObject* dialog = widget("Dialog", {0, 0}, {800, 400});
  dialog->addComponent<engine::ui::Modal>();
  engine::SceneObject* button = world.createObject("Yes", &dialog->transform());
  button->addComponent<engine::ui::UiRect>()->position = {150, 0};
  button->getComponent<engine::ui::UiRect>()->size = {100, 100};
  button->addComponent<engine::ui::Button>()->listeners.push_back([&] { ++yes; });
  tap({960 - 150, 540});  // on the menu button, under the dialog
  tap({960 + 150, 540});  // on the dialog's own button
  EXPECT_EQ(menu, 0);
  EXPECT_EQ(yes, 1);
  const auto frame = engine::render::FrameBuilder{}.build(world, {1280, 720});
  ASSERT_FALSE(frame.ui.empty());
  const auto shade = std::find_if(frame.ui.begin(), frame.ui.end(),
                                  [](const auto& d) { return d.path == "/Canvas/Dialog"; });
  ASSERT_NE(shade, frame.ui.end());
  EXPECT_EQ(shade->size, glm::vec2(1280, 720));
  EXPECT_GE(shade->color.a, 0.8f);
  dialog->setActive(false);
  tap({960 - 150, 540});
  EXPECT_EQ(menu, 1);
}

// A rectangle over the safe area stays clear of the insets; one anchored to its corner moves
// with it.
TEST_F(UiScene, TheSafeAreaKeepsAnchoredControlsClearOfTheInsets) {
  world.setSafeAreaInsets({120, 10, 60, 40});
  engine::SceneObject* hud = world.createObject("HUD");
  auto* area = hud->addComponent<engine::ui::UiRect>();
  area->stretch = true;
  area->safeArea = true;
  engine::SceneObject* pause = world.createObject("Pause", &hud->transform());
  auto* r = pause->addComponent<engine::ui::UiRect>();
  r->anchor = {0, 0};
  r->pivot = {0, 0};
  r->size = {100, 100};
  EXPECT_EQ(area->screenRect().min, glm::vec2(120, 40));
  EXPECT_EQ(area->screenRect().size, glm::vec2(1920 - 180, 1080 - 50));
  EXPECT_EQ(r->screenRect().min, glm::vec2(120, 40));
}

TEST_F(UiScene, TogglesFlipAndSlidersFollowTheFinger) {
  auto* t = widget("Toggle", {-300, 0}, {100, 100})->addComponent<engine::ui::Toggle>();
  auto* s = widget("Slider", {300, 0}, {400, 40})->addComponent<engine::ui::Slider>();
  s->maxValue = 10;
  // The toggle is centred 300 left of the middle, at x = 960 - 300 = 660, so one tap there turns
  // it on.
  tap({660, 540});
  EXPECT_TRUE(t->isOn());
  world.input().queueTouch(1, engine::TouchPhase::Began, {1260, 540});  // the slider's middle
  world.step();
  EXPECT_FLOAT_EQ(s->value(), 5);
  // The slider spans x 1060 to 1460. The finger that pressed it keeps driving it outside that
  // span, even off the screen, and the value stops at the maximum of 10.
  world.input().queueTouch(1, engine::TouchPhase::Moved, {5000, 540});  // dragged past its end
  world.step();
  EXPECT_FLOAT_EQ(s->value(), 10);
}

TEST_F(UiScene, TheFrameShowsFillsPressedButtonsAndSkipsCanvasesBehindTheCamera) {
  auto* bar = widget("Bar", {0, 0}, {400, 20})->addComponent<engine::ui::Image>();
  bar->setFillAmount(0.25f);
  engine::SceneObject* press = widget("Press", {0, 300}, {100, 100});
  press->addComponent<engine::ui::Image>()->color = {1, 1, 1, 1};
  press->addComponent<engine::ui::Button>();
  engine::SceneObject* cam = world.createObject("Camera");
  cam->addComponent<engine::Camera>();
  engine::SceneObject* soldier = world.createObject("Soldier");
  soldier->transform().setPosition({0, 0, -5});  // behind the camera, which looks along +z
  engine::SceneObject* floating = world.createObject("Health", &soldier->transform());
  floating->addComponent<engine::ui::UiRect>()->size = {1, 0.2f};
  floating->addComponent<engine::ui::Image>();
  world.input().queueTouch(0, engine::TouchPhase::Began, {960, 840});
  world.step();

  const engine::render::FrameBuilder builder;
  const engine::render::Frame frame = builder.build(world, {1280, 720});
  ASSERT_TRUE(frame.hasCamera);
  const engine::render::UiDraw* barDraw = nullptr;
  const engine::render::UiDraw* pressDraw = nullptr;
  for (const auto& d : frame.ui) {
    EXPECT_EQ(d.path.find("/Soldier"), std::string::npos) << "a canvas behind the camera is drawn";
    if (d.path == "/Canvas/Bar") barDraw = &d;
    if (d.path == "/Canvas/Press" && !pressDraw) pressDraw = &d;
  }
  ASSERT_TRUE(barDraw && pressDraw);
  // 400 x 20 UI pixels at 2/3 scale, a quarter filled, from the left.
  EXPECT_FLOAT_EQ(barDraw->size.x, 400 * 0.25f * 2 / 3);
  EXPECT_FLOAT_EQ(barDraw->min.x, (960 - 200) * 2.0f / 3);
  EXPECT_LT(pressDraw->color.r, 1.0f) << "a held button looks pressed";
}

// A sprite with a picture is drawn as that picture: panels and buttons in nine slices whose
// corners keep their size (and never pass half the element), icons whole at their own aspect
// in the element's middle, a sprite without a picture as a plain shape.
TEST_F(UiScene, PicturesAreFittedToTheirElements) {
  struct Case {
    const char* sprite;
    glm::vec2 size;  // UI pixels
    engine::render::Shape2D shape;
    float corner;     // target pixels (1920x1080 UI on a 960x540 target: half)
    glm::vec2 drawn;  // target pixels
  };
  const engine::render::Picture& panel = *engine::render::pictureFor("panel");
  const Case cases[] = {
      {"panel", {1400, 860}, engine::render::Shape2D::Sprite, panel.screenCorner / 2, {700, 430}},
      {"panel", {1400, 20}, engine::render::Shape2D::Sprite, 5, {700, 10}},
      {"bar_fill", {280, 22}, engine::render::Shape2D::Sprite, 5.5f, {140, 11}},
      {"icon_coin", {200, 100}, engine::render::Shape2D::Sprite, 0, {50, 50}},
      {"gun_sniper_0", {520, 520}, engine::render::Shape2D::Sprite, 0, {260, 260.0f * 120 / 376}},
      {"no_such_sprite", {100, 60}, engine::render::Shape2D::Rect, 0, {50, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(c.size.y));
    engine::SceneObject* g = widget("Picture", {0, 0}, c.size);
    g->addComponent<engine::ui::Image>()->sprite = c.sprite;
    const engine::render::Frame frame = engine::render::FrameBuilder{}.build(world, {960, 540});
    ASSERT_EQ(frame.ui.size(), 1u);
    const engine::render::UiDraw& d = frame.ui[0];
    EXPECT_EQ(d.shape, c.shape);
    EXPECT_NEAR(d.corner, c.corner, 0.01f);
    EXPECT_NEAR(d.size.x, c.drawn.x, 0.01f);
    EXPECT_NEAR(d.size.y, c.drawn.y, 0.01f);
    EXPECT_NEAR(d.min.x + d.size.x / 2, 480, 0.01f) << "centred";
    EXPECT_NEAR(d.min.y + d.size.y / 2, 270, 0.01f) << "centred";
    if (c.shape == engine::render::Shape2D::Sprite) {
      EXPECT_EQ(d.sprite, c.sprite);
      EXPECT_LT(d.uvMin.x, d.uvMax.x);
      EXPECT_LT(d.uvMin.y, d.uvMax.y);
    }
    world.destroyImmediate(g);
  }
}

// A toggle whose scene gives it a check mark shows its state by that mark alone: an empty box
// while off, the check while on, and no second box of the toggle's own.
TEST_F(UiScene, AToggleWithACheckMarkShowsItsStateByIt) {
  engine::SceneObject* row = widget("Row", {0, 0}, {600, 80});
  auto* toggle = row->addComponent<engine::ui::Toggle>();
  engine::SceneObject* mark = world.createObject("Check", &row->transform());
  mark->addComponent<engine::ui::UiRect>()->size = {70, 70};
  mark->addComponent<engine::ui::Image>()->sprite = "toggle_check";
  for (bool on : {false, true}) {
    toggle->setIsOnWithoutNotify(on);
    const engine::render::Frame frame = engine::render::FrameBuilder{}.build(world, {1920, 1080});
    std::vector<std::string> drawn;
    for (const auto& d : frame.ui) drawn.push_back(d.path + " " + d.sprite);
    EXPECT_EQ(drawn, (std::vector<std::string>{on ? "/Canvas/Row/Check toggle_check"
                                                  : "/Canvas/Row/Check toggle_box"}))
        << (on ? "on" : "off");
  }
}

// A pressed button sinks in with what is on it, towards its middle, and springs back once the
// finger leaves; a button nobody touched stays as it is.
TEST_F(UiScene, APressedButtonSinksAndSpringsBack) {
  engine::SceneObject* b = widget("Press", {0, 0}, {400, 200});
  b->addComponent<engine::ui::Image>()->sprite = "button";
  b->addComponent<engine::ui::Button>();
  engine::SceneObject* other = widget("Other", {600, 0}, {200, 100});
  other->addComponent<engine::ui::Image>()->sprite = "button";
  other->addComponent<engine::ui::Button>();
  engine::SceneObject* label = world.createObject("Label", &b->transform());
  label->addComponent<engine::ui::UiRect>()->size = {100, 50};
  label->addComponent<engine::ui::Image>()->sprite = "icon_coin";
  auto drawn = [&](const std::string& path) {
    const engine::render::Frame frame = engine::render::FrameBuilder{}.build(world, {1920, 1080});
    for (const auto& d : frame.ui)
      if (d.path == path) return d;
    ADD_FAILURE() << path << " not drawn";
    return engine::render::UiDraw{};
  };
  const auto rest = drawn("/Canvas/Press"), restLabel = drawn("/Canvas/Press/Label");
  world.input().queueTouch(0, engine::TouchPhase::Began, {960, 540});
  for (int i = 0; i < 10; ++i) world.step();
  const auto held = drawn("/Canvas/Press"), heldLabel = drawn("/Canvas/Press/Label");
  EXPECT_LT(held.size.x, rest.size.x * 0.95f);
  EXPECT_GT(held.size.x, rest.size.x * 0.9f);
  EXPECT_LT(heldLabel.size.x, restLabel.size.x);
  for (const auto& [a, b2] : {std::pair{rest, held}, std::pair{restLabel, heldLabel}})
    EXPECT_NEAR(a.min.x + a.size.x / 2, b2.min.x + b2.size.x / 2, 0.01f) << "shrinks in place";
  EXPECT_EQ(drawn("/Canvas/Other").size, glm::vec2(200, 100));
  world.input().queueTouch(0, engine::TouchPhase::Ended, {960, 540});
  for (int i = 0; i < 3; ++i) world.step();
  const float released = drawn("/Canvas/Press").size.x;
  EXPECT_GT(released, held.size.x) << "on its way back";
  EXPECT_LT(released, rest.size.x);
  for (int i = 0; i < 30; ++i) world.step();
  EXPECT_EQ(drawn("/Canvas/Press").size, rest.size);
}

// ---------------------------------------------------------------- desktop controls

// In an upright window the game is a band across the middle: a click there lands where the
// band shows it, a click on the black above it on no widget.
TEST_F(UiScene, AClickInALetterboxedWindowLandsWhereTheBandShowsIt) {
  engine::platform::DesktopControls controls;
  controls.setWindowSize({720, 1280});
  int clicks = 0;
  widget("Middle", {0, 0}, {200, 200})
      ->addComponent<engine::ui::Button>()
      ->listeners.push_back([&] { ++clicks; });
  auto click = [&](glm::vec2 at) {
    controls.mouseButton(1, true, at);
    controls.apply(world);
    world.step();
    controls.mouseButton(1, false, at);
    controls.apply(world);
    world.step();
  };
  click({360, 640});  // the window's middle is the band's middle
  EXPECT_EQ(clicks, 1);
  click({360, 420});  // just above the band (it starts 437 pixels down)
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, DesktopKeysAndMouseDriveTheTouchControlsNames) {
  engine::platform::DesktopControls controls;
  controls.setWindowSize({1280, 720});
  int pauses = 0;
  widget("PauseButton", {860, 440}, {100, 100})
      ->addComponent<engine::ui::Button>()
      ->listeners.push_back([&] { ++pauses; });
  // The controls must be applied before the step: they hand the world the input which that step
  // then reads.
  auto frame = [&] {
    controls.apply(world);
    world.step();
  };
  controls.keyDown("w");
  controls.keyDown("a");
  controls.keyDown("space");
  frame();
  // A reference, so the checks after each later frame read the current input rather than a
  // snapshot.
  const engine::Input& in = world.input();
  EXPECT_EQ(in.axis("JoystickVertical"), 1);
  EXPECT_EQ(in.axis("JoystickHorizontal"), -1);
  EXPECT_TRUE(in.buttonPressed("Assault Crouch"));
  EXPECT_TRUE(in.keyDown("w"));
  // The "a" key stays down; letting go of "w" must bring the vertical axis back to 0 by itself.
  controls.keyUp("w");
  controls.keyUp("space");
  frame();
  EXPECT_EQ(in.axis("JoystickVertical"), 0);
  EXPECT_TRUE(in.buttonReleased("Assault Crouch"));

  // Mouse look only while the right button is held; window y grows downwards.
  controls.mouseMotion({10, 10}, {5, 5});
  frame();
  EXPECT_EQ(in.axis("HorizontalTouch"), 0);
  controls.mouseButton(3, true, {10, 10});
  // The motion goes right and down in the window. Right counts as positive, while down has to come
  // out negative, as the vertical axis points up.
  controls.mouseMotion({20, 20}, {10, 10});
  frame();
  EXPECT_GT(in.axis("HorizontalTouch"), 0);
  EXPECT_LT(in.axis("VerticalTouch"), 0);

  // A quick click (down and up between two frames) is finger 0 coming down, then lifting.
  controls.mouseButton(1, true, {640, 360});
  controls.mouseButton(1, false, {640, 360});
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Began);
  // Window {640, 360} is scaled by 1920 / 1280 = 1.5, and y is measured from the bottom: (720 -
  // 360) * 1.5 = 540.
  EXPECT_EQ(in.touches()[0].position, glm::vec2(960, 540));  // UI pixels, origin bottom left
  frame();
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);

  // Escape taps the shown pause button.
  controls.keyDown("escape");
  // The tap needs two frames, one for the press and one for the release that makes the button
  // fire. The earlier mouse click at the middle of the screen missed this button, which covers x
  // 1770 to 1870, so the count of 1 comes from Escape.
  frame();
  frame();
  EXPECT_EQ(pauses, 1);
}

// A game controller drives the same names as the keys and the mouse; Start taps pause.
TEST_F(UiScene, AGamepadDrivesTheSameControlNames) {
  engine::platform::DesktopControls controls;
  controls.setWindowSize({1280, 720});
  int pauses = 0;
  widget("PauseButton", {860, 440}, {100, 100})
      ->addComponent<engine::ui::Button>()
      ->listeners.push_back([&] { ++pauses; });
  auto frame = [&](const engine::platform::GamepadState& pad) {
    controls.gamepad(pad);
    controls.apply(world);
    world.step();
  };
  const engine::Input& in = world.input();
  engine::platform::GamepadState pad;
  pad.connected = true;
  pad.leftStick = {0.1f, 0.8f};  // x within the dead zone
  pad.rightStick = {-0.5f, 0};
  pad.rightTrigger = 0.9f;
  pad.a = true;
  pad.rightShoulder = true;
  frame(pad);
  EXPECT_FLOAT_EQ(in.axis("JoystickHorizontal"), 0);
  EXPECT_FLOAT_EQ(in.axis("JoystickVertical"), 0.8f);
  EXPECT_FLOAT_EQ(in.axis("HorizontalTouch"), -0.5f);
  EXPECT_TRUE(in.buttonHeld("ShootSniper"));
  EXPECT_TRUE(in.buttonPressed("Assault Crouch"));
  EXPECT_TRUE(in.buttonHeld("GButtonHandler"));
  EXPECT_FALSE(in.buttonHeld("SniperZoom"));

  pad = {};
  pad.connected = true;
  pad.leftTrigger = 1;
  pad.x = true;
  frame(pad);
  EXPECT_FALSE(in.buttonHeld("ShootSniper"));
  EXPECT_TRUE(in.buttonReleased("Assault Crouch"));
  EXPECT_TRUE(in.buttonHeld("SniperZoom"));
  EXPECT_TRUE(in.buttonHeld("ReloadSniper"));

  pad = {};
  pad.connected = true;
  pad.start = true;
  frame(pad);
  frame(pad);  // held: one tap only
  pad.start = false;
  frame(pad);
  EXPECT_EQ(pauses, 1);

  pad.connected = false;  // unplugged: nothing held
  pad.rightTrigger = 1;
  frame(pad);
  EXPECT_FALSE(in.buttonHeld("ShootSniper"));
}

}  // namespace

namespace {

// The d-pad moves a focus to the nearest usable button that way, A clicks it (and does not
// jump), the frame marks it, and a shown modal panel keeps it among its own buttons.
TEST_F(UiScene, TheDpadFocusesTheNearestButtonThatWayAndAClicksIt) {
  engine::platform::DesktopControls controls;
  controls.setWindowSize({1280, 720});
  std::map<std::string, int> clicks;
  auto button = [&](const std::string& name, glm::vec2 at, engine::Transform* parent = nullptr) {
    engine::SceneObject* g = world.createObject(name, parent ? parent : &canvas->transform());
    auto* r = g->addComponent<engine::ui::UiRect>();
    r->position = at;
    r->size = {200, 100};
    auto* b = g->addComponent<engine::ui::Button>();
    b->listeners.push_back([&clicks, name] { ++clicks[name]; });
    return b;
  };
  button("Play", {0, 150});
  button("Shop", {-300, -50});
  button("Settings", {300, -50});
  button("Grey", {0, -50})->interactable = false;  // skipped: no finger could press it
  button("Exit", {0, -250});
  const engine::Input& in = world.input();
  engine::platform::GamepadState pad;
  pad.connected = true;
  auto press = [&](bool engine::platform::GamepadState::*member) {
    pad.*member = true;
    controls.gamepad(pad);
    controls.apply(world);
    world.step();
    pad.*member = false;
    controls.gamepad(pad);
    controls.apply(world);
    world.step();
  };
  auto focused = [&] {
    const auto* b = world.system<engine::ui::PointerInput>().focusedButton();
    return b ? b->sceneObject()->name : std::string("none");
  };
  using P = engine::platform::GamepadState;
  press(&P::a);  // nothing focused yet: A is a jump
  EXPECT_TRUE(clicks.empty());
  struct Step {
    bool P::*press;
    const char* focus;
  };
  const Step steps[] = {
      {&P::down, "Play"},  // the first press takes the button nearest the middle
      {&P::down, "Exit"},  // the greyed one below Play is skipped
      {&P::left, "Shop"},      {&P::left, "Shop"},  // at the edge the focus stays
      {&P::right, "Settings"},                      // in line across the greyed one
      {&P::up, "Play"},
  };
  for (const Step& s : steps) {
    press(s.press);
    EXPECT_EQ(focused(), s.focus);
  }
  const auto frame = engine::render::FrameBuilder{}.build(world, {1920, 1080});
  const auto mark = std::find_if(frame.ui.begin(), frame.ui.end(), [](const auto& d) {
    return d.path == "/Canvas/Play" && d.size.x > 200;
  });
  EXPECT_NE(mark, frame.ui.end()) << "the focused button is not marked";

  pad.a = true;
  controls.gamepad(pad);
  controls.apply(world);
  world.step();
  EXPECT_EQ(clicks["Play"], 1);
  EXPECT_FALSE(in.buttonHeld("Assault Crouch")) << "A clicked a button and jumped too";
  pad.a = false;

  // A modal dialog: the focus moves onto its buttons only.
  engine::SceneObject* dialog = widget("Dialog", {0, 0}, {900, 300});
  dialog->addComponent<engine::ui::Modal>();
  button("Yes", {-200, 0}, &dialog->transform());
  button("No", {200, 0}, &dialog->transform());
  press(&P::left);  // Play is under the dialog: the focus starts afresh
  EXPECT_EQ(focused(), "Yes");
  press(&P::down);
  EXPECT_EQ(focused(), "Yes");
  press(&P::right);
  EXPECT_EQ(focused(), "No");
  press(&P::a);
  EXPECT_EQ(clicks["No"], 1);

  // The left stick drops the focus: A jumps again.
  pad.leftStick = {0, 0.9f};
  press(&P::x);
  pad.leftStick = {0, 0};
  EXPECT_EQ(focused(), "none");
  pad.a = true;
  controls.gamepad(pad);
  controls.apply(world);
  world.step();
  EXPECT_TRUE(in.buttonHeld("Assault Crouch"));
  EXPECT_EQ(clicks["No"], 1);
}

}  // namespace
