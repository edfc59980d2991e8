#include "app/autoplay/Road.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/MissionPlay.h"
#include "app/autoplay/MissionWatch.h"
#include "app/pilot/Pilot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {

// Built on the first call and kept for the rest of the program, so the pointers stopFor hands out
// stay valid. Names must match the scene's exactly.
const std::vector<RoadStop>& roadTable() {
  static const std::vector<RoadStop> table = {
      {"KorvaneConsent", StopKind::Consent},   {"KorvaneMainMenu", StopKind::Menu},
      {"rainGame Scene", StopKind::Mission},   {"desertGame Scene", StopKind::Mission},
      {"snowGame Scene", StopKind::Mission},   {"Forest Game Scene", StopKind::Mission},
      {"Scifi Game Scene", StopKind::Mission}, {"TDM_Mode", StopKind::Mission},
  };
  return table;
}

namespace road_paths {
std::string chapterButton(int chapter) {
  return "/Canvas/ChapterPanel/Chapter" + std::to_string(chapter);
}
std::string levelButton(int chapter, int level) {
  char buffer[96];
  // Level indexes start at 0 but the buttons at 1: chapter 2, level 0 gives LevelPage2/Level01,
  // and level 9 gives Level10.
  std::snprintf(buffer, sizeof buffer, "/Canvas/ChapterPanel/LevelPage%d/Level%02d", chapter,
                level + 1);
  return buffer;
}
}  // namespace road_paths

namespace {

// Game seconds the road waits for a button to become pressable and for a scene to move on.
constexpr double kButtonWaitSeconds = 10;
constexpr double kSceneChangeSeconds = 60;
// Scene visits after which the road gives up (it goes round at most once).
constexpr int kMaxVisits = 12;

const RoadStop* stopFor(const std::string& scene) {
  for (const RoadStop& stop : roadTable())
    if (stop.scene == scene) return &stop;
  return nullptr;
}

class RoadWalk {
 public:
  RoadWalk(Session& session, const AutoplayOptions& options, const ChapterEntry& chapter)
      : session_(session),
        world_(session.world()),
        out_(session.out()),
        options_(options),
        chapter_(chapter) {
    // Counting loads rather than comparing names also notices a scene that loads itself again. The
    // callback captures this, so the object must not move or go away while scenes can still load.
    world_.onSceneLoaded([this](const std::string&, int) { ++loads_; });
  }

  int run() {
    // Each pass handles one scene, known or unknown, and goes round again once another has loaded;
    // the bound ends a road that keeps circling.
    for (int visit = 0; visit < kMaxVisits; ++visit) {
      if (world_.quitRequested()) return blocked("the application quit");
      const std::string scene = world_.sceneName();
      const RoadStop* stop = stopFor(scene);
      if (!stop) {
        out_ << "road: no stop for \"" << scene << "\"; waiting for it to move on\n";
        if (!waitForSceneChange()) return blocked("\"" + scene + "\" did not move on");
        continue;
      }
      switch (stop->kind) {
        case StopKind::Consent:
          if (!consent()) return kExitFailure;
          break;
        case StopKind::Menu:
          // The menu is met twice: before the level it is the place to choose, afterwards it is
          // the end of the road.
          if (played_) return backAtMenu();
          if (!chooseAndPlay()) return kExitFailure;
          break;
        case StopKind::Mission:
          if (!mission()) return kExitFailure;
          break;
      }
    }
    return blocked("the road went round more than " + std::to_string(kMaxVisits) + " scenes");
  }

 private:
  int blocked(const std::string& why) {
    out_ << "result: road blocked: " << why << '\n';
    session_.finish();
    return kExitFailure;
  }

  // Why the button at path cannot be pressed now; empty when it can.
  std::string notPressable(const std::string& path) const {
    engine::SceneObject* g = world_.find(path);
    if (!g) return "no object " + path;
    auto* b = g->getComponent<engine::ui::Button>();
    if (!b) return path + " has no button";
    if (!g->activeInHierarchy()) return path + " is hidden";
    if (!b->isActiveAndEnabled()) return path + " is disabled";
    if (!b->interactable) return path + " is not interactable";
    return {};
  }

  enum class Press { Clicked, SceneChanged, Blocked };

  // Presses the button, waiting up to kButtonWaitSeconds for it to become pressable. A scene
  // that moves on by itself while the road waits (a consent already given) ends the wait.
  Press press(const std::string& path) {
    const int loads = loads_;
    const double until = world_.time() + kButtonWaitSeconds;
    std::string why = notPressable(path);
    while (!why.empty() && world_.time() < until && !world_.quitRequested()) {
      world_.step();
      // Checked before the path is looked up again, or a button with the same path in the new
      // scene could be pressed.
      if (loads_ != loads) return Press::SceneChanged;
      why = notPressable(path);
    }
    if (!why.empty()) {
      out_ << "result: road blocked: cannot click " << why << '\n';
      session_.finish();
      return Press::Blocked;
    }
    out_ << "click: " << path << '\n';
    // An empty reason means the object and its button were found, and no frame has run since, so
    // neither lookup is tested again.
    world_.find(path)->getComponent<engine::ui::Button>()->click();
    return Press::Clicked;
  }

  // A press that must happen in the scene at hand.
  bool click(const std::string& path) {
    switch (press(path)) {
      case Press::Clicked:
        return true;
      case Press::SceneChanged:
        out_ << "result: road blocked: the scene changed before " << path << " was pressed\n";
        session_.finish();
        return false;
      case Press::Blocked:
        return false;
    }
    return false;
  }

  bool waitForSceneChange() {
    // Only loads after this point count. Game time allows 60 s; the real-time bound of 120 s ends
    // the wait when game time stands still.
    const int loads = loads_;
    const double until = world_.time() + kSceneChangeSeconds;
    const double realUntil = world_.unscaledTime() + 2 * kSceneChangeSeconds;
    while (loads_ == loads && world_.time() < until && world_.unscaledTime() < realUntil &&
           !world_.quitRequested())
      world_.step();
    return loads_ != loads;
  }

  bool moveOn(const std::string& afterWhat) {
    if (waitForSceneChange()) return true;
    out_ << "result: road blocked: no scene change after " << afterWhat << '\n';
    session_.finish();
    return false;
  }

  // A fresh store gets the consent panel answered; a consent given before lets the scene
  // move on by itself while the road waits for the panel.
  bool consent() {
    switch (press(road_paths::kConsentYes)) {
      case Press::Clicked:
        return moveOn("the consent answer");
      // The wait already saw the next scene load, so moveOn would wait here for a load too many.
      case Press::SceneChanged:
        return true;
      case Press::Blocked:
        return false;
    }
    return false;
  }

  std::string cashLabel() const {
    engine::SceneObject* g = world_.find(road_paths::kMenuCashLabel);
    auto* t = g ? g->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string("(no cash label)");
  }

  void printMenuCash() {
    out_ << "menu cash label: " << cashLabel() << " (store: Cash "
         << Korvane_GameConstants::getCash() << ")\n";
  }

  bool chooseAndPlay() {
    world_.step();  // the menu's first frame fills its labels
    printMenuCash();
    // Taken before any click, since backAtMenu compares them with the store after the level.
    cashBefore_ = Korvane_GameConstants::getCash();
    progressBefore_ = chapterProgress(chapter_);
    out_ << "progress before: " << chapter_.progressKey << " " << progressBefore_ << '\n';
    // Progress is the highest level allowed: with progress 3, level 3 goes on and level 4 is
    // refused.
    if (options_.level > progressBefore_) {
      out_ << "result: road blocked: the menu has not opened level " << options_.level << " of the "
           << chapter_.name << " chapter yet (progress " << progressBefore_ << ")\n";
      session_.finish();
      return false;
    }
    // Runs left to right and stops at the first failure, which has already printed its result;
    // each click waits for its own button, so a panel may take some frames to open.
    return click(road_paths::kMenuPlay) && click(road_paths::chapterButton(chapter_.index)) &&
           click(road_paths::levelButton(chapter_.index, options_.level)) &&
           click(road_paths::kChapterPlay) && moveOn("pressing play");
  }

  bool mission() {
    MissionWatch watch(world_, out_);
    if (!pilot::Pilot::canFly(world_) || !watch.observe()) {
      out_ << "result: road blocked: \"" << world_.sceneName()
           << "\" has no mission for the pilot\n";
      session_.finish();
      return false;
    }
    pilot::Pilot::of(world_).setSkill(options_.skill, session_.options().seed);
    const MissionRun run = playWithPilot(world_, watch, options_.timeLimit);
    if (!run.stopped.empty()) out_ << "stopped: " << run.stopped << '\n';
    printCounts(watch.counts(), out_);
    printTally(watch, out_);
    played_ = true;
    complete_ = run.end == MissionEnd::Complete;
    playTime_ = run.playTime;
    if (run.end == MissionEnd::Running) {
      out_ << "result: road blocked: the level did not end\n";
      session_.finish();
      return false;
    }
    const char* back = complete_ ? road_paths::kCompleteToMenu : road_paths::kFailedToMenu;
    return click(back) && moveOn("the panel's menu button");
  }

  int backAtMenu() {
    world_.step();  // the menu's first frame fills its labels
    printMenuCash();
    out_ << "cash: " << cashBefore_ << " -> " << Korvane_GameConstants::getCash() << '\n';
    out_ << "progress: " << chapter_.progressKey << " " << progressBefore_ << " -> "
         << chapterProgress(chapter_) << '\n';
    out_ << "result: " << (complete_ ? "complete" : "failed") << " after " << twoDecimals(playTime_)
         << " s of game time in the level (" << world_.frameCount() << " frames from launch)\n";
    // Finished before the status is worked out, so the session is closed the same way after a
    // failed level; only a completed level with a successful save returns kExitOk.
    const bool saved = session_.finish();
    return complete_ && saved ? kExitOk : kExitFailure;
  }

  Session& session_;
  engine::World& world_;
  std::ostream& out_;
  const AutoplayOptions& options_;
  const ChapterEntry& chapter_;
  int loads_ = 0;
  bool played_ = false;
  bool complete_ = false;
  double playTime_ = 0;
  int cashBefore_ = 0;
  int progressBefore_ = 0;
};

}  // namespace

int walkRoad(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
             std::ostream& err) {
  const ChapterEntry* chapter = checkedChoice(autoplay, err);
  if (!chapter) return kExitBadInput;
  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  engine::World& world = session.world();
  if (world.build().empty()) {
    err << session.buildFile() << ": the build order holds no scene\n";
    return kExitBadInput;
  }
  out << "autoplay: from launch, chapter " << chapter->index << " (" << chapter->name << "), level "
      << autoplay.level << ", seed " << options.seed << skillNote(autoplay.skill) << '\n';
  session.printSceneChanges();
  RoadWalk road(session, autoplay, *chapter);
  if (!world.loadSceneNow(0)) {
    err << session.sceneFilePath(0) << ": cannot load the scene \"" << world.build()[0].name
        << "\"\n";
    return kExitBadInput;
  }
  return road.run();
}

}  // namespace app::autoplay
