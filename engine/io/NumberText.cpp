/*
 * Converts floating-point numbers to text and back, either through the standard library or through
 * a fallback built on snprintf, strtof and strtod; one macro decides at compile time which of the
 * two the public overloads forward to. When writing, the fallback finds the shortest digits that
 * read back as the same value, lays them out as fixed and as scientific text, and copies the
 * shorter into the caller's buffer. When reading, it first measures how far a number extends, then
 * converts only that stretch.
 */
#include "engine/io/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

// libc++ has no floating to_chars or from_chars in the versions the browser build uses.
#if defined(_LIBCPP_VERSION)
#define KORVANE_FLOAT_TEXT_FALLBACK 1
#endif

namespace fallback {
namespace {

// The text into [first, last), or value_too_large.
std::to_chars_result put(char* first, char* last, const std::string& text) {
  // Checked before copying, so a text that does not fit leaves the buffer untouched. No
  // terminating null is written; the returned pointer marks the end.
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// Specialised per type so that a float is rounded once, by strtof. Going through strtod and
// narrowing would round twice and could land on a neighbouring float.
template <class T>
T readBack(const char* text);
template <>
float readBack<float>(const char* text) {
  return std::strtof(text, nullptr);
}
template <>
double readBack<double>(const char* text) {
  return std::strtod(text, nullptr);
}

// The shortest significant digits of a finite, positive `value` that read back as it, and
// the decimal exponent of the first digit (value = d.ddd x 10^exponent).
template <class T>
void shortestDigits(T value, std::string& digits, int& exponent) {
  constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
  char text[64];
  // Tries one digit, then two, and so on, so the first match is the shortest. For 12.5 the tries
  // 1e1, 2e1, 1.2e1 and 1.3e1 fail, and 1.25e1 gives digits "125" with exponent 1.
  for (int count = 1; count <= kMaxDigits; ++count) {
    // printf's correctly rounded digits; at a power of two the interval of texts that read
    // back is wider above the value, so the next digit string up may read back when the
    // nearest does not.
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    const char* e = std::strchr(text, 'e');
    std::string mantissa;
    for (const char* c = text; c < e; ++c)
      if (*c != '.') mantissa += *c;
    const int exp = std::atoi(e + 1);
    // First the digits as printed, then the same digits one unit higher in the last place.
    for (int bump = 0; bump <= 1; ++bump) {
      std::string candidate = mantissa;
      int candidateExp = exp;
      if (bump) {
        int i = static_cast<int>(candidate.size()) - 1;
        while (i >= 0 && candidate[i] == '9') candidate[i--] = '0';
        // Every digit was a 9, so the carry needs a new leading digit: "99" with exponent 1
        // becomes "00", then "100", then "10" with exponent 2. The length stays at count digits.
        if (i < 0) {
          candidate.insert(candidate.begin(), '1');
          candidate.pop_back();
          ++candidateExp;
        } else {
          ++candidate[i];
        }
      }
      std::string check =
          candidate.substr(0, 1) + "." + candidate.substr(1) + "e" + std::to_string(candidateExp);
      // Trailing zeros add nothing to the value, and dropping them keeps the digit count minimal
      // for the layout choice in shortest.
      if (readBack<T>(check.c_str()) == value) {
        while (candidate.size() > 1 && candidate.back() == '0') candidate.pop_back();
        digits = candidate;
        exponent = candidateExp;
        return;
      }
    }
  }
  // Not reached: max_digits10 digits always read back.
  std::snprintf(text, sizeof text, "%.*e", kMaxDigits - 1, static_cast<double>(value));
  digits = text;
  exponent = 0;
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
  if (std::isnan(value)) return put(first, last, std::signbit(value) ? "-nan" : "nan");
  // signbit rather than a comparison with zero, so that negative zero keeps its sign and is
  // written "-0".
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return put(first, last, sign + "inf");
  // Zero has to leave here, because shortestDigits expects a finite, positive value.
  if (value == 0) return put(first, last, sign + "0");
  std::string digits;
  int exponent = 0;
  shortestDigits(std::fabs(value), digits, exponent);
  const int count = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  char exponentText[16];
  // The exponent has a sign and at least two digits, as in "1e+05", and grows to three when
  // needed.
  std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  scientific += exponentText;

  std::string fixed;
  if (exponent >= 0) {
    if (count <= exponent + 1) {
      // An integer: its exact digits, which may differ from the shortest ones past them.
      char text[400];
      // The float 134217728 has shortest digits "13421773" and exponent 8; padding those with a
      // zero would give 134217730, whereas %.0f gives the exact integer. The buffer holds the
      // largest double, which has 309 integer digits.
      std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::fabs(value)));
      fixed = text;
    } else {
      fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  } else {
    // Digits "5" with exponent -3 get two zeros after the point, giving "0.005". That ties in
    // length with "5e-03", so the fixed form wins below.
    fixed = "0." + std::string(-exponent - 1, '0') + digits;
  }
  return put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

// The length of the number text at the start of [first, last) in from_chars' general
// format (0 when none), and whether its digits hold anything but zeros.
std::size_t numberLength(const char* first, const char* last, bool& nonZero) {
  const char* p = first;
  nonZero = false;
  bool any = false;
  while (p < last && std::isdigit(static_cast<unsigned char>(*p))) {
    // Only digits before the exponent count here, so "0e5" is a true zero while "1e-400" is not.
    // The caller uses this to recognise underflow.
    nonZero |= *p != '0';
    any = true;
    ++p;
  }
  if (p < last && *p == '.') {
    const char* q = p + 1;
    while (q < last && std::isdigit(static_cast<unsigned char>(*q))) {
      nonZero |= *q != '0';
      any = true;
      ++q;
    }
    // A point needs a digit on at least one side: "5." and ".5" are numbers, "." alone is not.
    if (any) p = q;
  }
  if (!any) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // The exponent is taken only if a digit follows, so "2e+" ends after the "2" and the rest is
    // left to the caller.
    if (q < last && std::isdigit(static_cast<unsigned char>(*q))) {
      while (q < last && std::isdigit(static_cast<unsigned char>(*q))) ++q;
      p = q;
    }
  }
  return static_cast<std::size_t>(p - first);
}

// Only the text is folded to lower case, so `word` must be given in lower case.
bool startsWithWord(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return false;
  return true;
}

template <class T>
std::from_chars_result read(const char* first, const char* last, T& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (startsWithWord(p, last, "inf")) {
    // Both spellings begin with "inf", so the longer is tested to consume all of it; "infin"
    // matches just the first three characters.
    p += startsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return {p, std::errc()};
  }
  if (startsWithWord(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      // The parenthesised part is consumed only when it is closed; otherwise the number ends right
      // after "nan".
      if (q < last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
    return {p, std::errc()};
  }
  bool nonZero = false;
  const std::size_t length = numberLength(p, last, nonZero);
  // Returns `first`, not `p`, so that a lone "-" counts as nothing consumed.
  if (length == 0) return {first, std::errc::invalid_argument};
  // The copy starts at the sign and supplies the terminating null that strtof and strtod need.
  // Cutting it at the measured length also stops them from accepting more than numberLength does,
  // such as the hexadecimal "0x10", which is read here as "0".
  const std::string text(first, p + length);
  const T parsed = readBack<T>(text.c_str());
  // Infinity from a decimal text means overflow, and zero from non-zero digits means underflow.
  // Both return before `value` is assigned, with the pointer past the whole number.
  if (std::isinf(parsed) || (parsed == 0 && nonZero))
    return {p + length, std::errc::result_out_of_range};
  value = parsed;
  return {p + length, std::errc()};
}

}  // namespace

// The overload sets the precision searched: 0.1f is written "0.1", but the same value widened to
// double needs "0.10000000149011612".
std::to_chars_result toChars(char* first, char* last, float value) {
  return shortest(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
  return shortest(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                           : format == std::chars_format::scientific ? "%.*e"
                                                                     : "%.*g";
  char text[400];
  const int n = std::snprintf(text, sizeof text, conversion, precision, static_cast<double>(value));
  // snprintf returns the length the full text would have had, so a text cut off by the local
  // buffer is reported as too large rather than returned short.
  if (n < 0 || n >= static_cast<int>(sizeof text)) return {last, std::errc::value_too_large};
  return put(first, last, text);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return read(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return read(first, last, value);
}

}  // namespace fallback

#ifdef KORVANE_FLOAT_TEXT_FALLBACK
// These definitions forward to the fallback when building against libc++; the fallback itself is
// compiled on every build.
std::to_chars_result toChars(char* first, char* last, float value) {
  return fallback::toChars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
  return fallback::toChars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  return fallback::toChars(first, last, value, format, precision);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return fallback::fromChars(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return fallback::fromChars(first, last, value);
}
#else
std::to_chars_result toChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  return std::to_chars(first, last, value, format, precision);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace engine
