// Number text: known texts on every build, and (where the standard library has floating
// to_chars and from_chars) the printf-based version of the browser build against the
// standard library's, the same text and the same errors over many values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/io/NumberText.h"

namespace {

// Runs the toChars that the engine offers on this build. The string is cut at the returned end, so
// nothing here depends on a terminating zero.
template <class T>
std::string shortestText(T value) {
  char buffer[64];
  auto [end, ec] = engine::toChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

TEST(NumberText, KnownTextsOnEveryBuild) {
  // The digits are the fewest that read back as the same float, and the shorter of the fixed and
  // scientific forms wins, fixed on a tie: 0.000123 and 1.23e-04 both take eight characters, while
  // 2.5e-05 takes seven against eight for 0.000025. A whole number in fixed form shows its exact
  // value, hence 123456792.
  const struct {
    float value;
    const char* text;
  } floats[] = {{0.1f, "0.1"},
                {1e10f, "1e+10"},
                {123456792.0f, "123456792"},
                {1.5f, "1.5"},
                {-0.0f, "-0"},
                {3.40282347e+38f, "3.4028235e+38"},
                {1.4e-45f, "1e-45"},
                {100.0f, "100"},
                {0.3f, "0.3"},
                {16777216.0f, "16777216"},
                {1e21f, "1e+21"},
                {0.000123f, "0.000123"},
                {2.5e-5f, "2.5e-05"}};
  for (const auto& c : floats) EXPECT_EQ(shortestText(c.value), c.text);
  // 0.30000000000000004 needs all 17 digits, because 0.3 is a different double. The 18 characters
  // of 123456789012345680 beat the 22 of 1.2345678901234568e+17.
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.1, "0.1"},       {1e23, "1e+23"}, {0.30000000000000004, "0.30000000000000004"},
      {5e-324, "5e-324"}, {1e16, "1e+16"}, {1.2345678901234568e+17, "123456789012345680"}};
  for (const auto& c : doubles) EXPECT_EQ(shortestText(c.value), c.text);
  // With 7 significant digits the general format turns scientific when the decimal exponent is
  // below -4 or reaches 7: 1234567 has exponent 6 and stays fixed, 12345678 has exponent 7 and is
  // rounded.
  const struct {
    float value;
    const char* text;
  } general[] = {{0.1f, "0.1"},
                 {1234567.0f, "1234567"},
                 {12345678.0f, "1.234568e+07"},
                 {1e-5f, "1e-05"},
                 {75.5f, "75.5"}};
  for (const auto& c : general) {
    char buffer[64];
    auto r =
        engine::toChars(buffer, buffer + sizeof buffer, c.value, std::chars_format::general, 7);
    EXPECT_EQ(std::string(buffer, r.ptr), c.text);
  }
  // The 42 in the failing rows is the preset value, which a failed read has to leave alone. 1e400
  // is well formed, so all 5 characters are used although it is out of range; 7e stops after the 7
  // because an exponent needs digits.
  const struct {
    const char* text;
    double value;
    std::errc error;
    std::size_t used;
  } reads[] = {{"1.5e3x", 1500, std::errc(), 5},
               {"-0.25", -0.25, std::errc(), 5},
               {"+1", 42, std::errc::invalid_argument, 0},
               {"1e400", 42, std::errc::result_out_of_range, 5},
               {"7e", 7, std::errc(), 1}};
  for (const auto& c : reads) {
    double value = 42;
    // Held in a variable for the whole pass, because r.ptr points into these characters when the
    // used length is worked out.
    const std::string text = c.text;
    auto r = engine::fromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(r.ec, c.error) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(r.ptr - text.data()), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberText, BitCastReadsTheSameBits) {
  // 1.0f has a biased exponent of 127 and no fraction bits, and 127 << 23 is 0x3f800000; negative
  // zero is the sign bit alone. For double the exponent part is 1023 << 52. Converting the value
  // instead would give 1 and 0.
  EXPECT_EQ(engine::bitCast<std::uint32_t>(1.0f), 0x3f800000u);
  EXPECT_EQ(engine::bitCast<std::uint32_t>(-0.0f), 0x80000000u);
  EXPECT_EQ(engine::bitCast<double>(std::uint64_t{0x3ff0000000000000}), 1.0);
}

// libc++ (the browser build's) has no floating to_chars or from_chars to compare with.
#ifndef _LIBCPP_VERSION

template <class T>
std::string standardShortest(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

// Calls the fallback by name, so the printf-based code runs here even though this build has the
// standard functions.
template <class T>
std::string fallbackShortest(T value) {
  char buffer[64];
  auto [end, ec] = engine::fallback::toChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

// Values people write and values at the edges of the types.
template <class T>
std::vector<T> everydayValues() {
  using L = std::numeric_limits<T>;
  std::vector<T> values;
  // Narrowing to float changes some entries: 16777217 is 2^24 + 1 and becomes 16777216.
  // 9.999999e-5 lies just under 0.0001, where rounding up would also change the exponent.
  for (double v : {0.0,     -0.0, 1.0,  -1.0,        0.1,         0.5,   1.5,        2.5,
                   100.0,   1e7,  1e10, 123456789.0, 1e-5,        0.001, 16777216.0, 16777217.0,
                   3.14159, 1e21, 1e22, 1e23,        9.999999e-5, 0.0001})
    values.push_back(static_cast<T>(v));
  for (T v : {L::max(), L::lowest(), L::min(), L::denorm_min(), L::epsilon()}) values.push_back(v);
  // Just below a power of two the values lie half as far apart as just above it, so the range of
  // texts that read back is lopsided there. As floats, the powers of ten from 1e-38 down are
  // denormal.
  for (int e = -40; e <= 40; ++e) {
    values.push_back(static_cast<T>(std::ldexp(1.0, e)));
    values.push_back(static_cast<T>(std::pow(10.0, e)));
  }
  // Hundredths from 0 to 19.99, and whole numbers from 7 to 1999007.
  for (int i = 0; i < 2000; ++i) {
    values.push_back(static_cast<T>(i) / 100);
    values.push_back(static_cast<T>(i) * 1000 + 7);
  }
  return values;
}

TEST(NumberText, ShortestFloatTextEqualsTheStandardLibrarys) {
  std::vector<float> values = everydayValues<float>();
  std::mt19937 random(7);
  for (int i = 0; i < 100000; ++i) {
    // Random bits rather than random numbers, which spreads the values over all exponents and both
    // signs. Infinities and NaNs are dropped here and compared in SpecialValuesAndShortBuffers.
    const float f = engine::bitCast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(f);
  }
  int shown = 0;
  for (float f : values) {
    const std::string expected = standardShortest(f);
    const std::string got = fallbackShortest(f);
    // shown++ is reached only on a mismatch, so it counts every one while just the first 10 are
    // printed; the check after the loop then reports the full count.
    if (expected != got && shown++ < 10) ADD_FAILURE() << "expected " << expected << " got " << got;
  }
  EXPECT_EQ(shown, 0);
}

TEST(NumberText, ShortestDoubleTextEqualsTheStandardLibrarys) {
  std::vector<double> values = everydayValues<double>();
  std::mt19937_64 random(11);
  // Each pass adds a random bit pattern, if finite, and a scaled integer: random() >> 11 leaves 53
  // bits, which a double holds exactly, and the scale runs from 1 down to 2^-79.
  for (int i = 0; i < 30000; ++i) {
    const double d = engine::bitCast<double>(static_cast<std::uint64_t>(random()));
    if (std::isfinite(d)) values.push_back(d);
    // Doubles near everyday sizes, where the fixed form wins.
    values.push_back(
        std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)));
  }
  int shown = 0;
  for (double d : values) {
    const std::string expected = standardShortest(d);
    const std::string got = fallbackShortest(d);
    if (expected != got && shown++ < 10) ADD_FAILURE() << "expected " << expected << " got " << got;
  }
  EXPECT_EQ(shown, 0);
}

TEST(NumberText, SpecialValuesAndShortBuffers) {
  using F = std::numeric_limits<float>;
  // Compared as text, so the sign of a zero or a NaN has to come out the same too.
  for (float f : {F::infinity(), -F::infinity(), F::quiet_NaN(), -F::quiet_NaN(), 0.0f, -0.0f})
    EXPECT_EQ(fallbackShortest(f), standardShortest(f));
  // 0.125 takes five characters and its scientific form more, so three bytes are too few for
  // either.
  char small[3];
  EXPECT_EQ(engine::fallback::toChars(small, small + sizeof small, 0.125f).ec,
            std::errc::value_too_large);
  EXPECT_EQ(std::to_chars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

TEST(NumberText, SevenSignificantDigitsEqualTheStandardLibrarys) {
  std::vector<float> values = everydayValues<float>();
  std::mt19937 random(5);
  // Not filtered for finite values, so patterns that are infinite or NaN are compared as well.
  for (int i = 0; i < 50000; ++i)
    values.push_back(engine::bitCast<float>(static_cast<std::uint32_t>(random())));
  int shown = 0;
  for (float f : values) {
    char a[64], b[64];
    auto x = std::to_chars(a, a + sizeof a, f, std::chars_format::general, 7);
    auto y = engine::fallback::toChars(b, b + sizeof b, f, std::chars_format::general, 7);
    const std::string expected(a, x.ptr), got(b, y.ptr);
    if (expected != got && shown++ < 10) ADD_FAILURE() << "expected " << expected << " got " << got;
  }
  EXPECT_EQ(shown, 0);
}

// Each text is read by both, as double and as float: same value (bit for bit), same end,
// same error.
TEST(NumberText, ReadingEqualsTheStandardLibrarys) {
  // Several entries sit where readers tend to differ: a leading space or plus, a hexadecimal
  // prefix, an exponent without digits, an unclosed nan( and the empty text. Others sit at the
  // limits of one type only: 3.5e38 fits a double but not a float, and 1e-40 is denormal only as a
  // float.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "1",
                                    "-1.5",
                                    "0.1",
                                    ".5",
                                    "5.",
                                    ".",
                                    "-",
                                    "",
                                    "+1",
                                    " 1",
                                    "1e",
                                    "1e+",
                                    "1e-2",
                                    "1E3",
                                    "1.5e3x",
                                    "12abc",
                                    "0x1p3",
                                    "1e400",
                                    "-1e400",
                                    "1e-400",
                                    "1e-310",
                                    "1e-40",
                                    "3.4e38",
                                    "3.5e38",
                                    "inf",
                                    "-INF",
                                    "infinity",
                                    "infin",
                                    "nan",
                                    "nan(abc)",
                                    "nan(",
                                    "NaN(x_1)",
                                    "00012.50",
                                    "0.000",
                                    "0e999",
                                    "e5",
                                    "abc",
                                    "123456789012345678901234567890",
                                    "0.30000000000000004",
                                    "2.2250738585072014e-308",
                                    "4.9e-324",
                                    "1.17549435e-38"};
  std::mt19937 random(3);
  // The precision cycles from 1 to 12 digits, so the texts have both fewer and more digits than a
  // float needs.
  for (int i = 0; i < 20000; ++i) {
    char buffer[64];
    const float f = engine::bitCast<float>(static_cast<std::uint32_t>(random()));
    auto r =
        std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::general, 1 + i % 12);
    texts.emplace_back(buffer, r.ptr);
  }
  for (const std::string& text : texts) {
    // Both readers get the same characters in memory, so their end pointers can be compared
    // directly.
    const char* first = text.data();
    const char* last = first + text.size();
    // Both start from the same 42, so if only one side writes its output on an error, the bits
    // differ.
    double d1 = 42, d2 = 42;
    auto a = std::from_chars(first, last, d1);
    auto b = engine::fallback::fromChars(first, last, d2);
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr, b.ptr) << text;
    // Skipped only when both are NaN; a NaN against a number still fails. Comparing bits also
    // tells -0 from 0, which == does not.
    if (!std::isnan(d1) || !std::isnan(d2)) {
      EXPECT_EQ(engine::bitCast<std::uint64_t>(d1), engine::bitCast<std::uint64_t>(d2)) << text;
    }
    // Read afresh rather than narrowed from the double, because the range is different and
    // rounding twice can change the last bit.
    float f1 = 42, f2 = 42;
    auto c = std::from_chars(first, last, f1);
    auto e = engine::fallback::fromChars(first, last, f2);
    EXPECT_EQ(c.ec, e.ec) << text;
    EXPECT_EQ(c.ptr, e.ptr) << text;
    if (!std::isnan(f1) || !std::isnan(f2)) {
      EXPECT_EQ(engine::bitCast<std::uint32_t>(f1), engine::bitCast<std::uint32_t>(f2)) << text;
    }
  }
}

#endif

}  // namespace
