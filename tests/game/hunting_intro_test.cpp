// The hunting intro: title, briefing by mode, skip and play, the parachute's drop and the
// start of the level; and the briefing runner's timing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/hunting/DialogCreatorObjSecript.h"
#include "game/hunting/GameSceneManager.h"
#include "game/hunting/animResponserScriptPlayer.h"
#include "game/hunting/movetoApointScript.h"
#include "game/intro/messageRowSetterScript.h"
#include "tests/game/hunting_test_support.h"

namespace {

using engine::SceneObject;

// Builds the whole intro on top of the hunting scene, so a test picks only the mode, the level and
// the drop point. Title, buttons, plane, parachute, figure and briefing dialog are wired by hand
// into one GameSceneManager.
struct Intro : hunting_test::HuntScene {
  explicit Intro(int mode, int level, glm::vec3 drop = {0, 70, 100}) {
    // Mode and level are static and outlive a scene, so they are written before the manager is
    // activated and can choose the title, scenery and briefing.
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = level;
    if (mode == 0)
      GameConstants::setSniperLevelSelected(level);
    else
      GameConstants::setAssaultLevelSelected(level);
    // The level lists need an entry at the index played. Both grow in step by repeating the
    // scene's one level object of each kind.
    while (static_cast<int>(manager->leveObjSniper.size()) <= level) {
      manager->leveObjSniper.emplace_back(sniperLevel->sceneObject());
      manager->leveObjAssault.emplace_back(assaultLevel->sceneObject());
    }
    SceneObject* root = hidden("Intro");
    gsm = root->addComponent<GameSceneManager>();
    gsm->GLMS = manager;
    gsm->LevelText = hunting_test::textOn(world, "Title");
    gsm->SkipButton = world.createObject("Skip");
    gsm->PlayButton = world.createObject("Play");
    gsm->AeroPlane = world.createObject("Plane");
    parachute = hidden("Parachute");
    mover = parachute->addComponent<movetoApointScript>();
    gsm->parashoot = parachute;
    figure = world.createObject("Figure");
    figure->addComponent<engine::Animator>();
    auto* responder = figure->addComponent<animResponserScriptPlayer>();
    responder->GSM = gsm;
    gsm->ScenePlayer = figure;
    SceneObject* dialogObject = hidden("Dialog");
    dialog = dialogObject->addComponent<DialogCreatorObjSecript>();
    SceneObject* row = hidden("Row", dialogObject);
    auto* setter = row->addComponent<messageRowSetterScript>();
    setter->Message = hunting_test::textOn(world, "RowText");
    dialog->LeftMessageObj = row;
    dialog->RightMessageObj = row;
    dialog->contentToSetTo = world.createObject("Content", &dialogObject->transform());
    dialogObject->setActive(true);
    gsm->DCOS = dialog;
    // Twelve entries keep both briefing indexes used here, 0 and 8, in range. Each message is a B
    // and its own index, so the typed text tells which briefing was chosen. Those for 0 to 9 are
    // two characters long, which the timings below count on.
    for (int i = 0; i < 12; ++i) {
      gsm->LevelScenery.emplace_back(hidden("Scenery" + std::to_string(i)));
      SceneObject* d = world.createObject("Drop");
      // The goals stay at the origin, so the drop point alone sets how far the parachute has to
      // travel.
      d->transform().setPosition(drop);
      gsm->gameSpawners.emplace_back(d);
      gsm->gameGoals.emplace_back(world.createObject("Goal"));  // at the origin
      MessageClassList list;
      list.MC1.push_back({"B" + std::to_string(i), "Command", 0});
      gsm->MC1.push_back(list);
    }
    // Activated last, once the references above are filled in.
    root->setActive(true);
  }
  // The briefing rows typed so far, joined.
  std::string typed() {
    // Rows join in child order without a separator, and a briefing that has not begun gives an
    // empty string.
    std::string all;
    for (engine::Transform* r : dialog->contentToSetTo->transform().children())
      all += r->sceneObject()->getComponent<messageRowSetterScript>()->Message->text;
    return all;
  }
  GameSceneManager* gsm = nullptr;
  SceneObject* parachute = nullptr;
  movetoApointScript* mover = nullptr;
  SceneObject* figure = nullptr;
  DialogCreatorObjSecript* dialog = nullptr;
};

// The title is the level index plus one, and the scenery is picked by the level alone. The
// briefing index also counts the mode: level 2 of mode 1 gives 8, so the rows must read B8.
TEST(HuntingIntro, TitleSceneryAndTheBriefingOfTheLevelByMode) {
  EXPECT_EQ(GameSceneManager::dialogIndex(0, 0), 0);
  EXPECT_EQ(GameSceneManager::dialogIndex(1, 2), 8);
  struct Case {
    int mode, level;
    const char* title;
    const char* briefing;
  };
  for (const Case c : {Case{0, 0, "LEVEL 1", "B0"}, Case{1, 2, "LEVEL 3", "B8"}}) {
    Intro s(c.mode, c.level);
    EXPECT_EQ(s.gsm->LevelText->text, c.title);
    EXPECT_FALSE(s.gsm->SkipButton->activeSelf());
    EXPECT_FALSE(s.gsm->PlayButton->activeSelf());
    EXPECT_TRUE(s.gsm->LevelScenery[c.level]->activeSelf());
    s.world.runFor(2.01);
    EXPECT_TRUE(s.gsm->SkipButton->activeSelf());
    s.world.runFor(6.2);  // the dialog from 6 s: 2 s, two characters, 2 s
    EXPECT_EQ(s.typed(), c.briefing);
    // At 8.21 s both characters are out, but the pause after them is still running.
    EXPECT_FALSE(s.gsm->PlayButton->activeSelf());
    // At 10.21 s the closing pause is over, since 6 + 2 + 2 x 0.08 + 2 = 10.16 s. The play button
    // then takes the place of the skip button.
    s.world.runFor(2);
    EXPECT_TRUE(s.gsm->PlayButton->activeSelf());
    EXPECT_FALSE(s.gsm->SkipButton->activeSelf());
  }
}

// At 3 s the skip button is already offered, but the dialog, due at 6 s, has not begun. Skipping
// must also cancel that pending briefing.
TEST(HuntingIntro, SkippingBeforeTheBriefingDropsAtOnceAndTheBriefingNeverPlays) {
  Intro s(0, 0);
  s.world.runFor(3);
  s.gsm->SkipButtonEvent();
  EXPECT_TRUE(s.parachute->activeSelf());
  EXPECT_FALSE(s.gsm->AeroPlane->activeSelf());
  EXPECT_FALSE(s.dialog->sceneObject()->activeSelf());
  // This reaches 15 s, well past the 10.16 s at which an uncancelled briefing would have shown the
  // play button.
  s.world.runFor(12);
  EXPECT_EQ(s.typed(), "");
  EXPECT_FALSE(s.gsm->PlayButton->activeSelf());
}

// The button sets the animator's flag and hides itself, but does not drop the parachute. That is
// why the parachute is checked as hidden right after the press and as shown 1.6 s later.
TEST(HuntingIntro, PlayStartsTheJumpWhoseEndDropsTheParachute) {
  Intro s(0, 0);
  s.world.runFor(10.3);
  ASSERT_TRUE(s.gsm->PlayButton->activeSelf());
  s.gsm->PlayButtonEvent();
  EXPECT_TRUE(s.figure->getComponent<engine::Animator>()->getBool("complete"));
  EXPECT_FALSE(s.gsm->PlayButton->activeSelf());
  EXPECT_FALSE(s.parachute->activeSelf());
  s.world.runFor(1.6);
  EXPECT_TRUE(s.parachute->activeSelf());
}

// From z 100 the parachute has 70 units to cover before it is 30 from the goal. At half a unit a
// step that takes 140 steps, and the next frame starts the level and hides it.
TEST(HuntingIntro, AHundredUnitsAwayTheParachuteLandsOnTheFrameAfterItsHundredAndFortiethStep) {
  Intro s(0, 0, {0, 0, 100});
  s.gsm->SkipButtonEvent();
  s.world.step();  // the parachute starts at the drop point and takes its first step
  int frames = 1;
  // The limit ends the loop if the level never starts, so that failure shows as a wrong count and
  // not as a hang.
  while (!s.sniperLevel->sceneObject()->activeSelf() && frames < 1000) {
    s.world.step();
    ++frames;
  }
  EXPECT_EQ(frames, 141);
  EXPECT_FALSE(s.parachute->activeSelf());
  EXPECT_NEAR(s.parachute->transform().position().z, 30, 1e-3);
}

// The distance to the goal is the root of 20 x 20 + 10 x 10, about 22.4, which is already under
// 30.
TEST(HuntingIntro, ADropPointWithinThirtyStartsTheLevelOnTheParachutesFirstFrame) {
  Intro s(1, 0, {0, 20, 10});
  s.gsm->SkipButtonEvent();
  s.world.step();
  EXPECT_TRUE(s.assaultLevel->sceneObject()->activeSelf());
  EXPECT_FALSE(s.parachute->activeSelf());
}

TEST(HuntingIntro, TheRunnerTypesEachMessageAfterTwoSecondsAtAnEightiethPerCharacter) {
  Intro s(0, 0);
  SceneObject* runnerObject = s.hidden("Runner");
  auto* runner = runnerObject->addComponent<DialogCreatorObjSecript>();
  SceneObject* right = s.hidden("Right", runnerObject);
  right->addComponent<messageRowSetterScript>()->Message = hunting_test::textOn(s.world, "R");
  SceneObject* left = s.hidden("Left", runnerObject);
  left->addComponent<messageRowSetterScript>()->Message = hunting_test::textOn(s.world, "L");
  runner->RightMessageObj = right;
  runner->LeftMessageObj = left;
  runner->contentToSetTo = s.world.createObject("Rows");
  runnerObject->setActive(true);
  MessageClassList talk;
  // The last value picks the side, 1 for the right template and 0 for the left.
  talk.MC1 = {{"ab", "Hunter", 1}, {"cd", "Command", 0}};
  const double t0 = s.world.time();
  // The scene's own briefing would not show the play button before 10 s, so its appearance near
  // 6.3 s can only come from this runner.
  runner->StartConversation(talk.MC1, s.gsm);
  // Checked a frame (1/60 s) either side of each moment.
  auto at = [&](double t) { s.world.runFor(t0 + t - s.world.time()); };
  auto rows = [&] { return runner->contentToSetTo->transform().childCount(); };
  auto text = [&](std::size_t i) {
    return runner->contentToSetTo->transform()
        .child(i)
        ->sceneObject()
        ->getComponent<messageRowSetterScript>()
        ->Message->text;
  };
  at(1.95);
  EXPECT_EQ(rows(), 0u);
  at(2.03);
  ASSERT_EQ(rows(), 1u);
  // A row carries the name of its template, which shows the side chosen.
  EXPECT_EQ(runner->contentToSetTo->transform().child(0)->sceneObject()->name, "Right");
  EXPECT_EQ(text(0), "a");
  at(2.1);
  EXPECT_EQ(text(0), "ab");
  // With 0.08 s for each of two characters, the second row is due at 2 + 0.16 + 2 = 4.16 s, so it
  // is looked for just before and just after.
  at(4.14);
  EXPECT_EQ(rows(), 1u);
  at(4.18);
  ASSERT_EQ(rows(), 2u);
  EXPECT_EQ(runner->contentToSetTo->transform().child(1)->sceneObject()->name, "Left");
  at(4.26);
  EXPECT_EQ(text(1), "cd");
  // The end is due at 4.16 + 0.16 + 2 = 6.32 s. The runner then shows the play button of the
  // manager it was given.
  at(6.3);
  EXPECT_FALSE(s.gsm->PlayButton->activeSelf());
  at(6.35);
  EXPECT_TRUE(s.gsm->PlayButton->activeSelf());
}

}  // namespace
