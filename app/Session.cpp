#include "app/Session.h"

#include <filesystem>
#include <ostream>

#include "app/automation/Script.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/PointerInput.h"
#include "game/services/MediationSettings.h"
#include "kits/ads/AdService.h"
#include "kits/remoteconfig/RemoteConfig.h"

namespace app {

AppOptions drawnOptions(const AppOptions& options, glm::ivec2 target) {
  AppOptions drawn = options;
  drawn.screen = engine::render::logicalScreenFor(target);
  const float scale = target.y > 0 ? drawn.screen.y / float(target.y) : 1;
  drawn.safeArea = options.safeArea * scale;
  return drawn;
}

std::string defaultScenesFolder() {
#ifdef KORVANE_DEFAULT_SCENES
  return KORVANE_DEFAULT_SCENES;
#else
  return "scenes";
#endif
}

Session::Session(AppOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
  if (options_.scenesDir.empty()) options_.scenesDir = defaultScenesFolder();
  if (options_.prefsPath.empty()) options_.prefsPath = engine::PrefsStore::defaultPath();
  world_ = std::make_unique<engine::World>();
  world_->setFrameStep(options_.step);
  world_->setScreenSize(options_.screen);
  world_->setSafeAreaInsets(options_.safeArea);
  world_->random().seed(options_.seed);
  world_->setScenesFolder(options_.scenesDir);
}

Session::~Session() {
  finish();
}

bool Session::start(PrefsAccess prefs, bool requireBuild) {
  if (!options_.logFile.empty()) {
    std::string error;
    if (!engine::log::setFile(options_.logFile, error)) {
      err_ << options_.logFile << ": " << error << '\n';
      return false;
    }
    logOpened_ = true;
  }

  buildFile_ = (std::filesystem::path(options_.scenesDir) / "build.json").string();
  engine::SceneReport report;
  bool buildOk = engine::loadBuildOrder(*world_, options_.scenesDir, report);
  buildProblems_ = report.problems;
  if (!buildOk && buildProblems_.empty())
    buildProblems_.push_back(buildFile_ + ": cannot read the file");
  if (requireBuild && !buildProblems_.empty()) {
    err_ << buildProblems_.front() << '\n';
    return false;
  }

  // A session is one launch: the platform services start fresh.
  kits::ads::AdService::instance().reset();
  kits::remoteconfig::RemoteConfig::instance().reset();
  kits::remoteconfig::RemoteConfig::instance().setSourceFile(options_.remoteConfigFile);
  MediationSettings::userConsent = false;

  prefs_ = prefs;
  if (prefs_ != PrefsAccess::None) {
    // A damaged file is moved aside and reported by the store; the game goes on from the
    // backup, so that is not a failure here. A file held by another process, or one that
    // cannot be read at all, is.
    engine::PrefsStore& store = engine::Prefs::store();
    store.attachFile(options_.prefsPath, prefs_ == PrefsAccess::ReadOnly
                                             ? engine::PrefsStore::Access::ReadOnly
                                             : engine::PrefsStore::Access::ReadWrite);
    if (!store.attached()) {
      err_ << store.attachError() << '\n';
      prefs_ = PrefsAccess::None;
      return false;
    }
    // Read only: keep the values, drop the link, so that not even a save by the game
    // writes the file.
    if (prefs_ == PrefsAccess::ReadOnly) store.detach();
  }
  // After a failed save the store waits a while before the frame loop tries again.
  if (prefs_ == PrefsAccess::ReadWrite)
    world_->onEndOfFrame([] {
      engine::PrefsStore& store = engine::Prefs::store();
      if (store.attached() && store.dirty()) store.flushIfDue();
    });
  // Touches press the buttons, toggles and sliders under them.
  world_->system<engine::ui::PointerInput>();
  return true;
}

void Session::printSceneChanges() {
  world_->onSceneLoaded([this](const std::string& name, int index) {
    out_ << "scene: " << name << " (#" << index << ")\n" << std::flush;
  });
}

std::string Session::sceneFilePath(int buildIndex) const {
  const auto& build = world_->build();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build.size())) return {};
  // Joined as the world joins it, so that messages name the same file.
  return options_.scenesDir + "/" + build[static_cast<std::size_t>(buildIndex)].file;
}

int Session::findScene(const std::string& nameOrNumber) const {
  int index = world_->buildIndexOf(nameOrNumber);
  if (index >= 0) return index;
  long long n = 0;
  if (automation::readWhole(nameOrNumber, n) && n >= 0 &&
      n < static_cast<long long>(world_->build().size()))
    return static_cast<int>(n);
  return -1;
}

bool Session::flushPrefs() {
  engine::PrefsStore& store = engine::Prefs::store();
  if (prefs_ != PrefsAccess::ReadWrite || !store.attached() || !store.dirty()) return true;
  return store.flush();
}

bool Session::finish() {
  if (finished_) return finishOk_;
  finished_ = true;
  // Components may still write values while the scene is torn down.
  if (world_) world_->clearScene();
  if (prefs_ != PrefsAccess::None) {
    // The last save is tried even while the store waits after a failed one.
    finishOk_ = flushPrefs();
    if (!finishOk_) err_ << options_.prefsPath << ": the preferences could not be saved\n";
    // The process-wide store does not keep this session's values.
    engine::Prefs::store().detach();
    engine::Prefs::store().clear();
  }
  world_.reset();
  if (logOpened_) {
    // A log that could not be written (a full disk) fails the run like a lost save.
    if (!engine::log::fileFailure().empty()) {
      err_ << options_.logFile << ": " << engine::log::fileFailure()
           << " (the log file is incomplete)\n";
      finishOk_ = false;
    }
    engine::log::setFile("");
  }
  return finishOk_;
}

}  // namespace app
