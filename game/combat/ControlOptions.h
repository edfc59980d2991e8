#pragma once
// The player's control options, kept in the preferences store under keys of their own (the
// settings panel writes them):
//   "sensor"         float, the look speed slider (0.0, never written, is the default speed);
//   "aimAssist"      float 0..1, how much the look slows while the crosshair crosses an
//                    enemy (0.5 while never written); it acts on a finger on the look pad;
//   "aimAssistAxes"  int, 1: it also acts on look driven by named axes (the desktop mouse);
//   "autoFire"       int, 1: the gun fires while the crosshair rests on an enemy in range;
//   "floatingStick"  int, 1: the move stick comes to where the left thumb lands;
//   "leftHanded"     int, 1: the touch controls are mirrored left to right.
class ControlOptions {
 public:
  static constexpr const char* kSensorKey = "sensor";
  static constexpr const char* kAimAssistKey = "aimAssist";
  static constexpr const char* kAimAssistAxesKey = "aimAssistAxes";
  static constexpr const char* kAutoFireKey = "autoFire";
  static constexpr const char* kFloatingStickKey = "floatingStick";
  static constexpr const char* kLeftHandedKey = "leftHanded";
  static constexpr float kDefaultAimAssist = 0.5f;
  // Degrees the view turns for a centimetre of finger travel at the default look speed.
  static constexpr float kDefaultDegreesPerCm = 12;
  static constexpr float kMostAimSlowdown = 0.6f;  // of the look speed, at strength 1

  // The look speed factor: 1 for the default ("sensor" 0.0); the slider's 0..1 spans half
  // to twice the default speed, 0.5 being the default itself.
  static float lookScale();
  static float degreesPerCm() { return kDefaultDegreesPerCm * lookScale(); }
  static float aimAssist();
  static bool aimAssistOnAxes();
  static bool autoFire();
  static bool floatingStick();
  static bool leftHanded();
};
