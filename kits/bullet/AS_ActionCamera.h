#pragma once
// The action camera: during a shot it leaves the player's view, chases the bullet and shows
// the hit, as the preset chosen for that shot directs. Its durations are counted in real
// time, so they are not stretched by the slow motion it sets.
//
// The camera sits on an object with an engine camera, which stays disabled outside an action
// shot. "Action for d seconds" switches the view over to it (the player's camera is disabled)
// for d real seconds; when they run out, the player's camera is back and the in-action state
// and field of view are reset.
//
// Every frame after movement it eases the time scale (see SlowMotion), eases the field of view
// towards its target, moves (following the follow object at `Distance` × `LengthMult` behind
// it plus `CameraOffset`, or blending towards a set position; each shot follows its bullet) and
// turns towards the object to look at, else towards the look-at position once one was set in the
// current shot.
//
// Which shots it shows: with `EveryShot` every round fired (the preset hears of each at once).
// Otherwise only killing shots, judged when a round first detects its target: the round's
// `Damage` times the hit collider's damage scale against the target's remaining health, both
// read through the target reader that the game installs, less what the rounds already on
// their way to the same character will take. A kill of the last target of its
// group (the final kill) is always shown; another kill at most once per `KillShotGapSeconds`
// of game time. A taken shot is handed to the preset from its first detection on (Shoot, then
// FirstDetected, ...); rounds fired while a shot is shown are not shown.
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/render/Camera.h"
#include "kits/bullet/AS_ActionPreset.h"
#include "kits/bullet/SlowMotion.h"

namespace kits::bullet {

class AS_Bullet;

class AS_ActionCamera : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_ActionCamera>& t);

  // What the game tells of a target a round is about to hit.
  struct TargetOutlook {
    float health = 0;       // left before this round
    float damageScale = 1;  // of the collider met (a head takes more)
    bool last = false;      // the last one left of its group: its kill ends the group
    const engine::SceneObject* character = nullptr;  // whose health it is
  };
  // Reads a target's outlook; nothing when the object is no character (never a kill).
  using TargetReader = std::function<std::optional<TargetOutlook>(const engine::SceneObject&)>;
  // Returns the reader it replaces.
  static TargetReader setTargetReader(TargetReader reader);

  // ---- settings ----
  std::vector<engine::Ref<AS_ActionPreset>> Presets;
  int PresetIndex = 0;        // the preset used for every shot (clamped to the list)
  bool RandomPreset = false;  // draw the preset for each shot instead
  // The view to return to; none: the main camera when the first action starts.
  engine::Ref<engine::Camera> PlayerCamera;
  float Distance = 10;            // viewing distance (follow distance before LengthMult)
  float BlendSpeed = 5;           // blended moves cover this share of the way per real second
  float FOVSpeed = 5;             // the field of view eases at this share per real second
  float CollisionMargin = 0.2f;   // kept from a wall when camera collision is on
  bool EveryShot = false;         // show every round, not only killing ones
  float KillShotGapSeconds = 20;  // game seconds between two shown kills that are not final

  // ---- state the presets set and read ----
  float FOVTarget = 60;  // field of view the camera eases to
  float FOVStore = 60;   // the camera's own field of view, read when it is created
  engine::Ref<engine::SceneObject> LookAtTarget;  // the object to look at
  engine::Ref<engine::SceneObject> FollowTarget;  // the object to follow
  bool Follow = false;
  bool InAction = false;  // set by an action, cleared when it ends (and by presets at a shot)
  glm::vec3 CameraOffset{0, 0, 0};  // added to the follow position, in world axes
  glm::vec3 LookAtPosition{0, 0, 0};
  bool LookAtPositionSet = false;  // the look-at position counts (cleared at each shot)
  float LengthMult = 1;            // share of Distance kept behind the followed object
  bool Detected = false;           // the current shot has detected its target
  bool HitTarget = false;          // the current shot has hit its target
  bool CameraCollision = false;    // keeps the camera out of walls between it and the target

  // ---- operations the presets use ----
  // The action shot lasts `seconds` of real time from now; camera collision on; the view
  // switches to this camera.
  void ActionDuration(float seconds);
  // Target time scale `scale` for `seconds` of real time, eased on every update.
  void SlowMotion(float scale, float seconds);
  // The same, with the time scale set at once.
  void SlowMotionNow(float scale, float seconds);
  // Places the camera at `position` (blended over the next frames when `blend`).
  void SetPosition(const glm::vec3& position, bool blend);
  // Places the camera `Distance` away from `position`, on the side where it is now.
  void SetPositionDistance(const glm::vec3& position, bool blend);
  // Changes the field of view: eased when `blend`, else at once.
  void SetFOV(float fov, bool blend);
  // Looks at `position` while there is no object to look at.
  void SetLookAtPosition(const glm::vec3& position);

  // ---- the bullet's moments, handed to the shot's preset ----
  void shotFired(AS_Bullet& bullet);
  void firstDetected(AS_Bullet& bullet, engine::SceneObject& target, const glm::vec3& point);
  void targetDetected(AS_Bullet& bullet, engine::SceneObject& target, const glm::vec3& point);
  void targetHit(AS_Bullet& bullet, engine::SceneObject& target, const glm::vec3& point);

  // Whether `bullet`'s round, about to meet `target`, is a kill, and whether the final one.
  struct KillCall {
    bool kill = false;
    bool final = false;
  };
  // Rounds judged are remembered until they hit or go.
  KillCall judge(const AS_Bullet& bullet, const engine::SceneObject& target);
  // The round shown now (none between shots, and always none with EveryShot).
  AS_Bullet* shownShot() const;
  // Kill shots shown so far, final ones among them.
  int KillShotsShown = 0;
  int FinalShotsShown = 0;

  // The preset of the current shot (none before the first shot).
  AS_ActionPreset* currentPreset() const { return preset_.get(); }
  // Whether the view is this camera's now.
  bool viewActive() const { return viewActive_; }
  // Real time at which the current action ends.
  double actionEndsAt() const { return actionEnd_; }
  const kits::bullet::SlowMotion& slowMotion() const { return slow_; }
  engine::Camera* camera() const { return camera_.get(); }

 protected:
  void created() override;
  void afterUpdate() override;

 private:
  static TargetReader& reader();
  AS_ActionPreset* choosePreset();
  void beginShot(AS_Bullet& bullet);
  // Whether the moment of `bullet` belongs to the shot shown (every shot with EveryShot).
  bool follows(const AS_Bullet& bullet) const;
  void takeView();
  void returnView();
  void moveCamera(float realDelta);
  glm::vec3 followPosition() const;

  engine::Ref<engine::Camera> camera_;
  engine::Ref<AS_ActionPreset> preset_;
  kits::bullet::SlowMotion slow_;
  glm::vec3 positionTarget_{0, 0, 0};
  bool blending_ = false;
  bool viewActive_ = false;
  double actionEnd_ = 0;
  engine::Ref<AS_Bullet> shot_;
  struct RoundOnItsWay {
    engine::Ref<AS_Bullet> bullet;
    const engine::SceneObject* character;
    float damage;
  };
  std::vector<RoundOnItsWay> onItsWay_;
  double nextKillShotAt_ = 0;  // game time
};

}  // namespace kits::bullet
