#pragma once
// The running game: the loaded scene's objects, the frame loop, game and real time, timed
// sequences, deferred destroys, scene loading by name or build position, input, random
// numbers, screen size and the application's quit state. One world is current at a time.
#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"

namespace engine {

// A scene in the build order.
struct SceneEntry {
  std::string name;
  std::string file;  // path relative to the scenes folder
};

// A per-world service with a part in the frame (physics, for instance).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // The physics step and its contact calls, before the per-frame updates.
  virtual void fixedStep(double /*deltaTime*/) {}
  // The loaded scene is about to be emptied.
  virtual void sceneUnloading() {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the static facades (Time, Scenes, ...) act on. Using them with no world
  // is a programmer's error: it fails an assert where asserts are on, and is logged once
  // (with a world kept for the rest of the run) where they are off.
  static World& current();
  static bool hasCurrent();

  // ---- objects ----
  // Creates an active object at the scene root (or under `parent`).
  SceneObject* createObject(const std::string& name, Transform* parent = nullptr);
  // Creates an object without calling any lifecycle operation; finish with `activateNew`.
  SceneObject* createObjectInactive(const std::string& name, Transform* parent = nullptr);
  // Delivers creation and enabled calls to a hierarchy built with createObjectInactive.
  void activateNew(SceneObject& root);
  // The same for several roots at once (a loaded scene): every object is placed before any
  // creation call runs, so each sees the whole scene.
  void activateNew(const std::vector<SceneObject*>& roots);
  // Copies a template and its whole hierarchy; references inside it point to the copies.
  SceneObject* instantiate(const SceneObject& original, Transform* parent = nullptr);
  SceneObject* instantiate(const SceneObject& original, const glm::vec3& position,
                           const glm::quat& rotation, Transform* parent = nullptr);
  // Destroys an object or component at the end of the frame, or after `delay` game seconds.
  void destroy(Object* object, double delay = 0);
  // Destroys at once (tests and the scene loader; game code uses destroy).
  void destroyImmediate(Object* object);

  // The scene's root objects in scene order.
  const std::vector<SceneObject*>& roots() const {
    if (rootHoles_) compactRoots();
    return roots_;
  }
  // Grows whenever the scene's structure changes: an object created or destroyed (or its
  // destroy requested), a component added or removed, an object re-parented or reordered
  // among its siblings. Caches of lists derived from the hierarchy compare it.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // The transforms with pose watchers below them that moved, turned, scaled or changed parent
  // since the last call (each once; see Transform::watchPose). The caller clears their
  // reports.
  bool hasMovedPoses() const { return !movedPoses_.empty(); }
  // `into` is emptied first; its storage is kept for the next reports.
  void takeMovedPoses(std::vector<Ref<Transform>>& into) {
    into.clear();
    into.swap(movedPoses_);
  }
  // All objects in scene order (depth first from the roots).
  std::vector<SceneObject*> objectsInOrder(bool includeInactive = true) const;
  // Finds an object by path from the scene root ("/Canvas/Shop/BuyButton" or "Canvas/Shop").
  SceneObject* find(const std::string& path) const;
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (SceneObject* g : objectsInOrder(includeInactive))
      if (includeInactive || g->activeInHierarchy())
        if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (SceneObject* g : objectsInOrder(includeInactive))
      if (includeInactive || g->activeInHierarchy())
        for (T* t : g->getComponents<T>()) out.push_back(t);
    return out;
  }
  std::size_t objectCount() const { return objects_.size(); }

  // ---- frames and time ----
  // Runs one frame of `frameStep()` seconds.
  void step();
  void runFrames(int n);
  // Runs frames until `seconds` of unscaled time have passed.
  void runFor(double seconds);
  // Starts the behaviours waiting for their first frame now (as the next frame would first
  // thing), for tools that look at a freshly loaded scene between frames.
  void startPending() { runStarts(); }
  double frameStep() const { return frameStep_; }
  void setFrameStep(double seconds) { frameStep_ = seconds; }
  std::uint64_t frameCount() const { return frameCount_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  Scheduler& scheduler() { return scheduler_; }

  // ---- scenes ----
  void setScenesFolder(const std::string& folder) { scenesFolder_ = folder; }
  const std::string& scenesFolder() const { return scenesFolder_; }
  void setBuild(std::vector<SceneEntry> build) { build_ = std::move(build); }
  const std::vector<SceneEntry>& build() const { return build_; }
  int buildIndexOf(const std::string& name) const;
  // Requests a scene load, applied at the end of the frame. False if unknown.
  bool loadScene(const std::string& name);
  bool loadScene(int buildIndex);
  // Loads now (outside a frame: start-up, tests, tools). False with a logged reason.
  bool loadSceneNow(int buildIndex);
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneIndex_; }
  // Empties the scene (every object destroyed, sequences stopped).
  void clearScene();
  // Observers of scene changes (the executable prints them).
  void onSceneLoaded(std::function<void(const std::string&, int)> fn) {
    sceneLoadedObservers_.push_back(std::move(fn));
  }

  // ---- services ----
  Input& input() { return input_; }
  Random& random() { return random_; }
  glm::vec2 screenSize() const { return screen_; }
  void setScreenSize(glm::vec2 size) { screen_ = size; }
  // How many of those pixels make an inch of the physical screen, so that a finger's travel
  // means the same on every screen. Runs without a screen keep the reference density, at
  // which the default look turns 12 degrees for a centimetre of travel on the look pad.
  static constexpr float kReferencePixelsPerInch = 267.4f;
  float pixelsPerInch() const { return pixelsPerInch_; }
  void setPixelsPerInch(float density) {
    if (density > 0 && density < 1e5f) pixelsPerInch_ = density;
  }
  // The screen's safe-area insets in the same pixels (left, top, right, bottom): the part of
  // the screen a notch or rounded corners take; controls stay inside the rest.
  glm::vec4 safeAreaInsets() const { return safeInsets_; }
  void setSafeAreaInsets(glm::vec4 insets) { safeInsets_ = insets; }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Called at the end of every frame (the preferences flush hangs here).
  void onEndOfFrame(std::function<void()> fn) { endOfFrameHooks_.push_back(std::move(fn)); }

  template <class T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it == systems_.end()) {
      it = systems_.emplace(typeid(T), std::make_unique<T>(*this)).first;
      systemOrder_.push_back(it->second.get());
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* findSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Runs `fn` as a call of `component`; an exception is logged with the component's name and
  // stops only that call.
  bool guarded(const Component& component, const char* what, const std::function<void()>& fn);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Behaviour;
  friend class Transform;

  void registerComponent(Component& c);
  void propagateActive(SceneObject& g);
  void deliverEnable(Component& c);
  void deliverDisable(Component& c);
  void destroyNow(SceneObject& g);
  void destroyComponentNow(Component& c);
  void removeObjectSlot(SceneObject& g);
  void structureChanged() { ++structureVersion_; }
  void addRoot(SceneObject& g);
  // Leaves a hole in the root list (filled by the next compaction): constant time, order kept.
  void removeRoot(SceneObject& g);
  void compactRoots() const;
  void processDestroys();
  void applyPendingLoad();
  void runStarts();
  SceneObject* copyWithReferences(const SceneObject& original);
  SceneObject* copyHierarchy(const SceneObject& original, Transform* parent,
                             std::unordered_map<const Object*, Object*>& map);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  mutable std::vector<SceneObject*> roots_;  // holes (nullptr) after removals, see removeRoot
  mutable std::size_t rootHoles_ = 0;
  std::uint64_t structureVersion_ = 0;
  std::vector<Ref<Transform>> movedPoses_;
  // The update list, in registration order; holes (b == nullptr) are compacted after the
  // frame. Each entry says which of the two frame passes the behaviour has a body for, so
  // that a pass steps over the others without reading them.
  struct UpdateEntry {
    Behaviour* b = nullptr;
    bool update = true;
    bool afterUpdate = true;
  };
  static UpdateEntry updateEntry(Behaviour& b);
  std::vector<UpdateEntry> behaviours_;
  bool behavioursHaveHoles_ = false;
  std::vector<Ref<Behaviour>> startQueue_;
  struct DelayedDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;

  Scheduler scheduler_;
  double frameStep_ = 1.0 / 60.0;
  std::uint64_t frameCount_ = 0;
  double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float timeScale_ = 1;

  std::string scenesFolder_;
  std::vector<SceneEntry> build_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  int pendingLoad_ = -1;
  std::vector<std::function<void(const std::string&, int)>> sceneLoadedObservers_;

  Input input_;
  Random random_;
  glm::vec2 screen_{1920, 1080};
  float pixelsPerInch_ = kReferencePixelsPerInch;
  glm::vec4 safeInsets_{0, 0, 0, 0};
  bool quitRequested_ = false;
  std::vector<std::function<void()>> endOfFrameHooks_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  // In creation order; stepped by index so that a system created during a step is safe.
  std::vector<WorldSystem*> systemOrder_;
  World* previous_ = nullptr;
};

}  // namespace engine
