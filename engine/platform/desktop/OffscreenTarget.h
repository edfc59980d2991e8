#pragma once
// An OpenGL ES 3 context without any window or X server (Mesa's EGL surfaceless platform)
// and a framebuffer of a given size to draw into: pictures for tests and `korvane shot`.
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

class OffscreenTarget {
 public:
  // Creates the context and the framebuffer, bound for drawing. On failure `ok()` is false
  // and `error()` says which step failed.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Makes the context current and binds the framebuffer (after other drawing); waits for
  // drawing to finish.
  void bind();
  void finish();
  // The GL renderer string (e.g. "llvmpipe ..."), empty before success.
  std::string renderer() const;

 private:
  struct Egl;
  std::unique_ptr<Egl> egl_;
  int width_, height_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace engine::platform
