// The typed conversation, the intro scene's manager and exit, the objective typing and the
// alert panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/CutscenePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/intro/Korvane_DialogCreatorObjScript.h"
#include "game/intro/Korvane_GameSceneManagerScript.h"
#include "game/intro/Korvane_IntroLevelEndScript.h"
#include "game/intro/Korvane_LevelIntroBikeScript.h"
#include "game/intro/messageRowSetterScript.h"
#include "game/mission/AlertDialogController.h"
#include "game/mission/Korvane_LevelSceneManagerScript.h"
#include "game/mission/Level1ManagerScript.h"

namespace {

using engine::SceneObject;

// The intro's objects built in code: row templates, portraits, container, runner, manager.
struct IntroFixture {
  // `step` is the length of one frame in seconds. The runner is created inactive and activated
  // only after its templates, portraits and sound names are set.
  explicit IntroFixture(double step) {
    engine::Prefs::deleteAll();
    world.setFrameStep(step);
    content = world.createObject("Content");
    SceneObject* faces = world.createObject("Faces");
    left = faces->addComponent<engine::ui::Image>();
    // The two portraits carry different sprite names, so a row's sprite shows which side it was
    // copied from.
    left->sprite = "portrait_left";
    right = world.createObject("RightFace", &faces->transform())->addComponent<engine::ui::Image>();
    right->sprite = "portrait_right";
    rightRow = row("RightRow");
    leftRow = row("LeftRow");

    SceneObject* runnerObject = world.createObjectInactive("Dialog");
    runnerObject->addComponent<engine::AudioSource>()->playWhenEnabled = false;
    runner = runnerObject->addComponent<Korvane_DialogCreatorObjScript>();
    runner->RightMessageObj = rightRow;
    runner->LeftMessageObj = leftRow;
    runner->contentToSetTo = content;
    runner->char1 = left;
    runner->char2 = right;
    runner->Message = "chat_message";
    runner->Text = "chat_type";
    world.activateNew(*runnerObject);
  }
  ~IntroFixture() { engine::Prefs::deleteAll(); }

  // Builds a hidden row template with its name, message and portrait parts.
  SceneObject* row(const std::string& name) {
    SceneObject* r = world.createObjectInactive(name);
    auto* setter = r->addComponent<messageRowSetterScript>();
    setter->Name =
        world.createObjectInactive("Name", &r->transform())->addComponent<engine::ui::Text>();
    setter->Message =
        world.createObjectInactive("Message", &r->transform())->addComponent<engine::ui::Text>();
    // Placeholder that each new row must replace. A row with an empty message would still show it
    // if the text were not cleared.
    setter->Message->text = "template text";
    setter->Character =
        world.createObjectInactive("Face", &r->transform())->addComponent<engine::ui::Image>();
    // Switching the row off before activateNew() lets it finish its creation and still come out
    // hidden.
    r->setActive(false);
    world.activateNew(*r);
    return r;
  }
  // Puts all messages into one conversation and activates the manager, which starts the clock the
  // tests count from. The runner is linked before activation.
  Korvane_GameSceneManagerScript* manager(std::vector<MessageClass> messages) {
    SceneObject* g = world.createObjectInactive("Manager");
    auto* m = g->addComponent<Korvane_GameSceneManagerScript>();
    m->MC1.push_back(MessageClassList{std::move(messages)});
    m->DCOS = runner;
    world.activateNew(*g);
    return m;
  }
  // The container starts with no children, so its child count is the number of rows shown so far.
  std::size_t rowCount() const { return content->transform().childCount(); }
  // Rows are numbered in the order they were added. `i` must be below rowCount(), which is why
  // tests assert the count first.
  messageRowSetterScript* rowAt(std::size_t i) const {
    return content->transform().child(i)->sceneObject()->getComponent<messageRowSetterScript>();
  }
  std::string typed(std::size_t i) const { return rowAt(i)->GetMessageText()->text; }
  engine::AudioSource* audio() const {
    return runner->sceneObject()->getComponent<engine::AudioSource>();
  }

  engine::World world;
  SceneObject* content = nullptr;
  engine::ui::Image* left = nullptr;
  engine::ui::Image* right = nullptr;
  SceneObject* rightRow = nullptr;
  SceneObject* leftRow = nullptr;
  Korvane_DialogCreatorObjScript* runner = nullptr;
};

// The first frame whose time has reached `t` (the engine keeps exact deadlines).
long firstFrameAt(double t, double step) {
  // The small subtraction absorbs division error: 3.00 s at 1/60 is frame 180, even if the
  // quotient comes out a hair above 180. A deadline between frames rounds up, so 3.08 s gives
  // 184.8 and frame 185.
  return static_cast<long>(std::ceil(t / step - 1e-6));
}

TEST(Conversation, TypesEachCharacterAtItsDeadlineAtEveryFrameStep) {
  // Times counted from the intro's start (the conversation begins 1 s later).
  struct Event {
    double at;
    std::size_t rows;
    std::string lastRowText;
  };
  // Each message waits 2 s, then shows a character every 0.08 s. After the 1 s start, H comes at
  // 3.00 and i at 3.08; 0.08 s for that last letter plus the next 2 s wait puts O at 5.16 and K at
  // 5.24. The same sum gives the end call at 7.32.
  const Event events[] = {
      {3.00, 1, "H"},
      {3.08, 1, "Hi"},
      {5.16, 2, "O"},
      {5.24, 2, "OK"},
  };
  // A step of 0.05 does not divide 0.08 evenly, so it exposes timing that adds up whole frames
  // instead of keeping deadlines: 3.08 s falls on frame 62, not on a multiple of the first
  // interval.
  for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 240, 0.05}) {
    IntroFixture f(step);
    bool ended = false;
    f.manager({{"Hi", "Ivo", 1}, {"OK", "Hale", 0}});
    const long endFrame = firstFrameAt(7.32, step);
    std::size_t next = 0;
    // Runs one frame past the manager's removal. At a step of 0.05 the end call is on frame 147
    // and the loop stops at 168, while 8.32 s is frame 167.
    for (long frame = 1; frame <= endFrame + firstFrameAt(1.0, step) + 1; ++frame) {
      f.world.step();
      // A loop rather than a single test, so that events falling on the same frame would all be
      // checked. The bound is tested first, which keeps events[next] in range.
      while (next < std::size(events) && frame == firstFrameAt(events[next].at, step)) {
        const Event& e = events[next];
        // Must stop the test on failure, because the next line reads the last expected row.
        ASSERT_EQ(f.rowCount(), e.rows) << "step " << step << " at " << e.at;
        EXPECT_EQ(f.typed(e.rows - 1), e.lastRowText) << "step " << step << " at " << e.at;
        ++next;
      }
      // One frame before the first deadline there must be no row yet, which catches text that
      // comes early.
      if (frame == firstFrameAt(events[0].at, step) - 1) {
        EXPECT_EQ(f.rowCount(), 0u) << "step " << step;
      }
      // The second condition skips this check if a step were so long that the frame before the
      // second letter came before the first. With the four steps used here it holds.
      if (frame == firstFrameAt(events[1].at, step) - 1 && frame >= firstFrameAt(3.0, step)) {
        EXPECT_EQ(f.typed(0), "H") << "step " << step;
      }
      // The end call destroys the manager 1 s later.
      if (!ended && frame == endFrame) {
        ended = true;
        EXPECT_TRUE(f.world.find("/Manager")) << "step " << step;
      }
    }
    // Confirms that each event was really reached, since an event whose frame never matched would
    // otherwise go unchecked.
    EXPECT_EQ(next, std::size(events)) << "step " << step;
    // Destroyed 1 s after the end call at 7.32 s: gone by 8.32 s.
    f.world.runFor(0.02);
    EXPECT_FALSE(f.world.find("/Manager")) << "step " << step;
    EXPECT_FALSE(f.world.find("/Dialog")) << "step " << step;
  }
}

TEST(Conversation, RowsTakeTheSideNamePortraitAndSounds) {
  IntroFixture f(1.0 / 60);
  // Side 1 takes the right portrait, while 0 and 2 both take the left. The empty third message
  // still gets a row and a message sound but no typing sound.
  f.manager({{"Hi", "Ivo", 1}, {"Yo", "Hale", 0}, {"", "Hale", 2}});
  // The third row is due at 1 + 2 + 0.16 + 2 + 0.16 + 2 = 7.32 s, and the last 0.05 s moves just
  // past it.
  f.world.runFor(1 + 2 + 0.16 + 2 + 0.16 + 2 + 0.05);
  ASSERT_EQ(f.rowCount(), 3u);
  struct Row {
    const char* name;
    const char* sprite;
    const char* text;
  };
  const Row rows[] = {{"Ivo", "portrait_right", "Hi"},
                      {"Hale", "portrait_left", "Yo"},
                      {"Hale", "portrait_left", ""}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(f.rowAt(i)->GetNameText()->text, rows[i].name) << i;
    EXPECT_EQ(f.rowAt(i)->Character->sprite, rows[i].sprite) << i;
    EXPECT_EQ(f.typed(i), rows[i].text) << i;
    EXPECT_TRUE(f.rowAt(i)->sceneObject()->activeSelf()) << i;
  }
  // One message sound per row, one typing sound per character.
  EXPECT_EQ(f.audio()->oneShotCount(), 3 + 4);
  EXPECT_FALSE(f.rightRow->activeSelf());  // the templates stay hidden
}

// In UTF-8 the first character takes two bytes and the second three, so typing byte by byte would
// show broken text at these moments.
TEST(Conversation, MultiByteCharactersAreTypedWhole) {
  IntroFixture f(1.0 / 60);
  f.manager({{"é✓", "Ivo", 1}});
  // Stops 0.01 s after the first character's deadline at 3.00 s; the next run ends at 3.09 s, just
  // past the second at 3.08 s.
  f.world.runFor(3.01);
  EXPECT_EQ(f.typed(0), "é");
  f.world.runFor(0.08);
  EXPECT_EQ(f.typed(0), "é✓");
}

TEST(Conversation, AnEmptyConversationEndsAfterTwoSecondsASkippedOneNever) {
  {
    IntroFixture f(1.0 / 60);
    f.manager({});
    f.world.runFor(3.0);  // 1 s start + 2 s
    // The end call comes at 3 s and removal 1 s later, so the manager is still there at 3.95 s and
    // gone at 4.01 s.
    f.world.runFor(0.95);
    EXPECT_TRUE(f.world.find("/Manager"));
    f.world.runFor(0.06);
    EXPECT_FALSE(f.world.find("/Manager"));
  }
  {
    IntroFixture f(1.0 / 60);
    Korvane_GameSceneManagerScript* m = f.manager({{"Hello there", "Ivo", 1}});
    // By 3.2 s three letters are due, at 3.00, 3.08 and 3.16, so the skip lands in the middle of
    // the message.
    f.world.runFor(3.2);
    m->SkipButtonEvent();
    EXPECT_FALSE(f.runner->isEnabled());
    EXPECT_FALSE(f.runner->sceneObject()->activeSelf());
    const std::string typed = f.typed(0);
    // Unskipped, the eleven characters would finish by 3.88 s and the manager would be gone before
    // 7 s, so 20 s leaves ample time for a late end call to show itself.
    f.world.runFor(20);
    EXPECT_EQ(f.typed(0), typed);
    EXPECT_TRUE(f.world.find("/Manager"));  // the end call never came
  }
}

TEST(IntroManager, PlayResumesEveryCutscenePlayer) {
  IntroFixture f(1.0 / 60);
  // An empty conversation removes its manager 4 s after the start. This test runs for 2 s in all,
  // so `m` stays valid.
  Korvane_GameSceneManagerScript* m = f.manager({});
  for (const char* name : {"TrackA", "TrackB"}) {
    auto* d = f.world.createObject(name)->addComponent<engine::CutscenePlayer>();
    d->duration = 10;
    d->pause();
    // The players are added after the manager was activated, so Play() has to read the list when
    // it is called.
    m->playableDirectors.emplace_back(d);
  }
  f.world.runFor(1);
  // Nothing may resume the players before Play(), not even a second of running time.
  for (const auto& d : m->playableDirectors) EXPECT_TRUE(d->isPaused());
  m->Play();
  f.world.runFor(1);
  for (const auto& d : m->playableDirectors) {
    EXPECT_TRUE(d->isPlaying());
    EXPECT_NEAR(d->time(), 1, 0.02);  // held while paused
  }
}

TEST(IntroEnd, TheSkipControlAppearsAfter3Point8SecondsAndJumpToMenuSetsUpAFreshInstall) {
  engine::Prefs::deleteAll();
  engine::World world;
  SceneObject* skip = world.createObject("Skip");
  skip->setActive(false);
  SceneObject* g = world.createObjectInactive("IntroEnd");
  auto* end = g->addComponent<Korvane_IntroLevelEndScript>();
  end->SkipButton = skip;
  // The skip control is linked before activation, which starts the 3.8 s wait. The checks at 3.78
  // s and 3.82 s lie on either side of it.
  world.activateNew(*g);
  world.runFor(3.78);
  EXPECT_FALSE(skip->activeSelf());
  world.runFor(0.04);
  EXPECT_TRUE(skip->activeSelf());

  // With an empty store, the first call grants the starting cash and the first two weapons.
  end->JumpToMenu();
  EXPECT_EQ(engine::Prefs::getInt("Cash"), 300);
  EXPECT_EQ(engine::Prefs::getInt("Pistol0"), 1);
  EXPECT_EQ(engine::Prefs::getInt("Assault0"), 1);
  // A different amount makes a repeated setup visible, since it would put the cash back to 300.
  engine::Prefs::setInt("Cash", 120);
  end->JumpToMenu();  // later runs only load the menu
  EXPECT_EQ(engine::Prefs::getInt("Cash"), 120);
  engine::Prefs::deleteAll();
}

TEST(ObjectiveTyping, TypesEvery0Point09SecondsAndSkippingStartsTheGameAtTheNextStep) {
  for (bool skip : {false, true}) {
    engine::World world;
    // The spawn object and the menu start hidden and the extra camera visible, the reverse of what
    // is expected later, so each check proves a change.
    SceneObject* spawn = world.createObject("Spawn");
    spawn->setActive(false);
    SceneObject* extra = world.createObject("ExtraCamera");
    SceneObject* menu = world.createObject("Objective");
    menu->setActive(false);
    auto* label = world.createObject("Text")->addComponent<engine::ui::Text>();
    auto* sounds = world.createObject("Sounds")->addComponent<engine::AudioSource>();
    SceneObject* g = world.createObjectInactive("Level1");
    auto* level = g->addComponent<Level1ManagerScript>();
    level->playerspawnpoint = spawn;
    level->extracamera = extra;
    level->ObjectiveMenu = menu;
    level->ObjectiveText = label;
    level->ObjectiveTextString = "Go now";
    level->GameSounds = sounds;
    level->clickSound = "ui_click";
    world.activateNew(*g);
    world.step();  // first frame
    EXPECT_TRUE(menu->activeSelf());
    // Three letters after 2 s and three intervals means that the first one comes an interval after
    // the wait, at 2.09 s. In the conversation the first letter comes as soon as the wait ends.
    world.runFor(2 + 0.09 * 3 + 0.01);
    EXPECT_EQ(label->text, "Go ") << skip;
    if (skip) {
      level->SkipEverything();
      // Skipping does not act at once: the level starts at the next typing step, one interval
      // later, and no further letter is added.
      world.runFor(0.09);
      EXPECT_EQ(label->text, "Go ");
    } else {
      world.runFor(0.09 * 3);
      EXPECT_EQ(label->text, "Go now");
    }
    EXPECT_TRUE(spawn->activeSelf()) << skip;
    EXPECT_FALSE(extra->activeSelf()) << skip;
    // The player is the spawn object itself, not a copy of it.
    EXPECT_EQ(level->player.get(), spawn);
    // One sound per letter typed: three when skipped after "Go ", six for the whole text.
    EXPECT_EQ(sounds->oneShotCount(), skip ? 3 : 6);
  }
}

TEST(AlertDialog, ShowsTheTextCurrentAtEachShowing) {
  engine::World world;
  SceneObject* panel = world.createObject("Alert");
  panel->setActive(false);
  auto* alert = panel->addComponent<AlertDialogController>();
  alert->Text = world.createObject("Text", &panel->transform())->addComponent<engine::ui::Text>();
  for (const char* message : {"Not Enough Coins! Please watch Reward Video.", "Bought!"}) {
    // The message is static and set before the panel is shown. The second pass would still show
    // the first message if the text were read only once.
    AlertDialogController::MessageText = message;
    panel->setActive(true);
    EXPECT_EQ(alert->Text->text, message);
    panel->setActive(false);
  }
  // The static text would otherwise carry over into later tests.
  AlertDialogController::MessageText.clear();
}

TEST(LevelIntroBike, PlacesTheVehicleTurnsOneStepAndSwitchesToTheFirstCamera) {
  engine::World world;
  world.setFrameStep(0.25);
  world.step();  // the last frame lasted 0.25 s
  SceneObject* starter = world.createObject("LevelStarter");
  starter->setActive(false);
  SceneObject* cam1 = world.createObject("Cam1");
  cam1->setActive(false);
  SceneObject* cam2 = world.createObject("Cam2");
  SceneObject* start = world.createObject("Start");
  start->transform().setPosition({5, 0, 5});
  SceneObject* heading = world.createObject("GoTo");
  heading->transform().setPosition({10, 0, 0});  // 90 degrees to the right of the vehicle
  SceneObject* g = world.createObjectInactive("Bike");
  auto* bike = g->addComponent<Korvane_LevelIntroBikeScript>();
  bike->LevelStarter = starter;
  bike->Cam1 = cam1;
  bike->Cam2 = cam2;
  world.activateNew(*g);
  EXPECT_TRUE(starter->activeSelf());

  // Called outside a frame, so the turn uses the length of the frame stepped above.
  bike->PlayerIntroSceneSetup(start, heading, nullptr, nullptr);
  EXPECT_EQ(bike->start.get(), start);
  EXPECT_EQ(bike->GoToPoint.get(), heading);
  EXPECT_EQ(g->transform().position(), glm::vec3(5, 0, 5));
  // The result is 22.5 degrees, which fits a heading measured from the origin, where the vehicle
  // stood before it was moved. Measured from (5, 0, 5) the goal would lie at 135 degrees and a
  // quarter turn would give 33.75.
  EXPECT_NEAR(g->transform().eulerAngles().y, 90 * 0.25, 0.01);  // a quarter of the turn
  EXPECT_TRUE(cam1->activeSelf());
  EXPECT_FALSE(cam2->activeSelf());
}

TEST(LevelSceneManager, ResumeLevelPopupSetsTheTimeScaleBackToOne) {
  engine::World world;
  // Starts from a stopped clock, so the 1 checked below can only come from the call.
  world.setTimeScale(0);
  world.createObject("Manager")
      ->addComponent<Korvane_LevelSceneManagerScript>()
      ->ResumeLevelPopup();
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

}  // namespace
