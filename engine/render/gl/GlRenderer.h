#pragma once
// Draws a Frame with OpenGL ES 3.0 (GLSL ES 3.00 shaders) into the framebuffer bound when
// draw() is called: a window's, or an offscreen one. The 3D view has a sky, surfaces with
// detail pictures and bump lighting, a sun, hemisphere light, fog, blob shadows and falling
// rain or snow; it is drawn at the frame's view scale and scaled up onto the target. The 2D
// layer is blended over it at full size with separate alpha factors, so that a target with
// alpha stays opaque.
// Needs a current GL ES 3 context for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/UiBatch.h"

namespace engine::render {

class GlRenderer {
 public:
  // Compiles the shaders, builds the unit meshes and bakes the font. `fontFile` is a
  // TrueType file; when it cannot be read, texts are not drawn (an error is logged).
  explicit GlRenderer(const std::string& fontFile);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void draw(const Frame& frame);
  // Waits until everything drawn so far is done (for timing a frame).
  void finish();
  // The draws (GL draw calls) the last draw() made.
  int drawCalls() const;
  // Width in pixels of `text` at `fontSize` pixels (0 without a font).
  float textWidth(const std::string& text, float fontSize) const;

 private:
  // The 3D view's `meshes`; `whole` adds the sky, the blob shadows and the weather (else
  // the depth is cleared first: objects inside the UI).
  void drawView(const Frame& frame, const std::vector<MeshDraw>& meshes, bool whole);
  UiBatch uiBatch(const Frame& frame) const;
  struct State;
  std::unique_ptr<State> state_;
};

// The font the game's texts use: DejaVu Sans from the system's fonts.
std::string defaultFontFile();

// Reads the bound framebuffer's colour as RGBA rows, top row first.
std::vector<unsigned char> readPixels(int width, int height);
// RGBA rows (top row first) as the bytes of a PNG file; empty if they cannot be encoded.
std::string encodePng(int width, int height, const std::vector<unsigned char>& rgba);
// The same as a JPEG file (quality 88: small enough for documentation pictures).
std::string encodeJpeg(int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine::render
