// Texts fit their elements: one line at the font size when it fits, lines broken at spaces
// when the box is tall enough, a smaller size otherwise; and the contrast figures the layout
// check and the outline rule use.
#include <gtest/gtest.h>

#include "engine/render/Contrast.h"
#include "engine/render/Frame.h"
#include "engine/render/TextFit.h"

namespace {

using engine::Color;
using engine::render::fitText;
using engine::render::textWidth;

TEST(TextFit, WidthsFollowTheFontAndTheSize) {
  EXPECT_FLOAT_EQ(textWidth("", 40), 0);
  // "W" is wider than "i"; twice the size is twice the width.
  EXPECT_GT(textWidth("W", 40), 2 * textWidth("i", 40));
  EXPECT_FLOAT_EQ(textWidth("RELOAD", 60), 2 * textWidth("RELOAD", 30));
  // Outside Latin-1 a character counts as "?"; the middle dot is drawn.
  EXPECT_FLOAT_EQ(textWidth("\u4e2d", 30), textWidth("?", 30));
  EXPECT_LT(textWidth("\u00b7", 30), textWidth("?", 30));
}

TEST(TextFit, ATextStaysInsideItsBox) {
  struct Case {
    const char* text;
    float size, width, height;
    std::size_t lines;
    bool shrunk;
  };
  const Case cases[] = {
      {"FIRE", 40, 300, 60, 1, false},   // fits as it is
      {"GRENADE", 26, 84, 84, 1, true},  // a word in a small circle: smaller
      {"Korvane is free to play because of advertising. With your consent our partners may "
       "show you ads based on your interests.",
       30, 1100, 300, 2, false},  // a paragraph: wrapped at its size
      {"LEAVE THE GAME?", 52, 300, 60, 1, true},
  };
  for (const Case& c : cases) {
    const auto fitted = fitText(c.text, c.size, c.width, c.height);
    EXPECT_EQ(fitted.lines.size(), c.lines) << c.text;
    EXPECT_EQ(fitted.fontSize < c.size, c.shrunk) << c.text;
    for (const std::string& line : fitted.lines)
      EXPECT_LE(textWidth(line, fitted.fontSize), c.width + 0.5f) << line;
    const float high = fitted.lines.size() > 1 ? float(fitted.lines.size()) *
                                                     engine::render::lineHeight(fitted.fontSize)
                                               : fitted.fontSize;
    EXPECT_LE(high, c.height + 0.5f) << c.text;
  }
  EXPECT_TRUE(fitText("", 30, 100, 100).lines.empty());
}

TEST(Contrast, RatiosFollowTheWcagFormula) {
  EXPECT_NEAR(engine::render::contrastRatio(Color::white(), Color::black()), 21, 0.01);
  EXPECT_NEAR(engine::render::contrastRatio(Color::white(), Color::white()), 1, 0.001);
  // Mid grey on white is about 4.5:1 (the readable bound).
  EXPECT_NEAR(engine::render::contrastRatio({0.4667f, 0.4667f, 0.4667f, 1}, Color::white()), 4.48,
              0.05);
}

TEST(Contrast, WhatLiesBehindATextCountsTheViewBelowASeeThroughPanel) {
  engine::render::Frame frame;
  frame.target = {100, 100};
  frame.hasCamera = true;
  auto shape = [&](glm::vec2 min, engine::Color color) {
    engine::render::UiDraw d;
    d.min = min;
    d.size = {50, 100};
    d.color = color;
    frame.ui.push_back(d);
  };
  shape({0, 0}, {0, 0, 0, 1});
  shape({50, 0}, {0, 0, 0, 0.5f});
  const auto solid = engine::render::backdropAt(frame, 2, {25, 50});
  const auto half = engine::render::backdropAt(frame, 2, {75, 50});
  EXPECT_FALSE(solid.seeThrough());
  EXPECT_TRUE(half.seeThrough());
  // White text reads on the black panel; on the half-dark one over a white sky it does not.
  EXPECT_GT(engine::render::worstContrast(Color::white(), solid), 20);
  EXPECT_LT(engine::render::worstContrast(Color::white(), half), 4.5f);
  // Nothing behind: the 3D view may be black or white.
  EXPECT_NEAR(
      engine::render::worstContrast(Color::white(), engine::render::backdropAt(frame, 0, {75, 50})),
      1, 0.01);
  // Without a 3D view the frame's own background is behind.
  frame.hasCamera = false;
  frame.sky = Color::black();
  EXPECT_FALSE(engine::render::backdropAt(frame, 0, {75, 50}).seeThrough());
  EXPECT_GT(
      engine::render::worstContrast(Color::white(), engine::render::backdropAt(frame, 0, {75, 50})),
      20);
}

}  // namespace
