/*
 * Measures text from a table of glyph widths and searches for the largest tried size at which it
 * fits a box. fitText() steps the size down, and at each step wrap() breaks a too wide text and
 * fits() judges the lines; both measure through textWidth(), which decodes UTF-8 and adds up
 * advances. Nothing is kept between calls.
 */
#include "engine/render/TextFit.h"

#include <algorithm>
#include <array>

namespace engine::render {
namespace {

// Advance widths of DejaVu Sans Bold for code points 32 to 255, in font units; the face's
// ascent and descent are 1901 and -483 units, and a font size is the distance between them.
constexpr int kFirst = 32;
constexpr std::array<short, 224> kAdvance{
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716, 1229,
    1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229,
    1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229, 1229,
    713,  934,  1425, 1425, 1303, 1425, 748,  1024, 1024, 2048, 1155, 1323, 1716, 850,  2048, 1024,
    1024, 1716, 897,  897,  1024, 1507, 1303, 778,  1024, 897,  1155, 1323, 2120, 2120, 2120, 1188,
    1585, 1585, 1585, 1585, 1585, 1585, 2222, 1503, 1399, 1399, 1399, 1399, 762,  762,  762,  762,
    1716, 1714, 1741, 1741, 1741, 1741, 1741, 1716, 1741, 1663, 1663, 1663, 1663, 1483, 1511, 1473,
    1382, 1382, 1382, 1382, 1382, 1382, 2146, 1214, 1389, 1389, 1389, 1389, 702,  702,  702,  702,
    1407, 1458, 1407, 1407, 1407, 1407, 1407, 1716, 1407, 1458, 1458, 1458, 1458, 1335, 1466, 1335,
};
constexpr float kUnitsPerSize = 1901 + 483;
constexpr float kLineSpacing = 1.15f;
constexpr float kSmallestShare = 0.1f;
constexpr float kShrinkStep = 0.94f;

// The code points of UTF-8 text; a broken sequence counts as one "?".
std::vector<int> codepoints(const std::string& s) {
  std::vector<int> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the sequence length; a stray continuation byte gives 0 and is
    // replaced on its own.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + std::size_t(n) > s.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask drops the length bits: for the bytes C3 A9 it leaves 3, and 3 * 64 + 41 gives code
    // point 233.
    int cp = n == 1 ? c : c & (0x7f >> n);
    for (int k = 1; k < n; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3f);
    out.push_back(cp);
    i += std::size_t(n);
  }
  return out;
}

int advance(int cp) {
  // Keeps the index inside the table; control characters, such as a line break, are also measured
  // as "?".
  if (cp < kFirst || cp >= kFirst + int(kAdvance.size())) cp = '?';
  return kAdvance[std::size_t(cp - kFirst)];
}

// Breaks the text at spaces into lines no wider than the width at the font size (a word wider than
// the line stands alone on its line).
std::vector<std::string> wrap(const std::string& text, float fontSize, float width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The final word ends at text.size(), so the next start is one past it and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(joined, fontSize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool fits(const std::vector<std::string>& lines, float fontSize, float width, float height) {
  if (float(lines.size()) * lineHeight(fontSize) > height * 1.001f + 0.5f && lines.size() > 1)
    return false;
  if (lines.size() == 1 && fontSize > height * 1.001f + 0.5f) return false;
  return std::all_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return textWidth(l, fontSize) <= width * 1.001f + 0.5f;
  });
}

}  // namespace

float textWidth(const std::string& text, float fontSize) {
  long units = 0;
  for (int cp : codepoints(text)) units += advance(cp);
  // For example "A" is 1585 units, so at size 24 it is 1585 * 24 / 2384, about 16 pixels.
  return float(units) * fontSize / kUnitsPerSize;
}

float lineHeight(float fontSize) {
  return fontSize * kLineSpacing;
}

FittedText fitText(const std::string& text, float fontSize, float width, float height) {
  FittedText fitted;
  // A size of zero must leave here, since shrinking zero gives zero and the loop below might not
  // end.
  if (text.empty() || fontSize <= 0) return fitted;
  const float smallest = fontSize * kSmallestShare;
  // Shrinks by 6% a step, so at most 38 sizes are tried before a tenth is passed. Each try starts
  // from the whole text, so a smaller size can go back to fewer lines.
  for (float size = fontSize; size >= smallest; size *= kShrinkStep) {
    std::vector<std::string> lines{text};
    if (textWidth(text, size) > width) lines = wrap(text, size, width);
    if (fits(lines, size, width, height)) return {size, lines};
  }
  return {smallest, {text}};
}

}  // namespace engine::render
