// The widths the layout and the text fitting reckon with are the widths the renderer draws:
// the engine's table of the font's advances against the atlas baked from the font file.
#include <gtest/gtest.h>

#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/TextFit.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

TEST(TextWidths, TheFittingMeasuresTextAsTheRendererDrawsIt) {
  // Kept for the process's life, as the pictures' contexts are: the graphics driver keeps
  // allocations of its own until the process ends.
  static auto* target = new engine::platform::OffscreenTarget(64, 64);
  if (!target->ok()) GTEST_SKIP() << "no offscreen context: " << target->error();
  static auto* kept = new engine::render::GlRenderer(engine::render::defaultFontFile());
  const engine::render::GlRenderer& renderer = *kept;
  for (const char* text : {"GRENADE", "RELOAD", "Rain \u00b7 Level 3", "12 / 120", "MP-5",
                           "Korvane is free to play because of advertising.", "\u00e9t\u00e9"})
    for (float size : {18.0f, 40.0f, 96.0f})
      EXPECT_NEAR(engine::render::textWidth(text, size), renderer.textWidth(text, size),
                  0.01f * size)
          << text << " at " << size;
}

}  // namespace
