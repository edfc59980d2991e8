#pragma once
// The game's sound through the speakers: the scene's sources mixed every frame and queued on
// the audio device, with the game's switches read from the store ("game Sound" and "game
// Music" stored as 0 switch effects and music off; unset means on). Without a device the
// game goes on silent.
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace app::frontend {

// The folder of the game's clips, fixed when the application is built.
std::string defaultSoundsFolder();

class GameAudio {
 public:
  explicit GameAudio(const std::string& soundsFolder = defaultSoundsFolder());
  ~GameAudio();
  GameAudio(const GameAudio&) = delete;
  GameAudio& operator=(const GameAudio&) = delete;

  bool hasDevice() const;
  // Mixes what the frame that just ran sounded like over `realSeconds` and queues it.
  void frame(engine::World& world, double realSeconds);
  // Waits until the device has taken everything queued.
  void drain();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace app::frontend
