#pragma once
// Floating-point numbers to text and back, the same text on every build. The standard
// library's floating to_chars and from_chars are used where the library has them; libc++ 13
// (the browser build's) lacks them, and there the same results come from printf-style
// formatting and strtod, searched for the shortest digits that read back exactly.
//
// The functions behave as std::to_chars and std::from_chars (same text, same errors, same
// end pointers); the `fallback` namespace holds the printf-based versions, used by the
// browser build and compared with the standard library in the native tests.
#include <charconv>

namespace engine {

// The shortest text that reads back as `value`: fixed or scientific, whichever is shorter
// (fixed on a tie), as std::to_chars(first, last, value). errc::value_too_large when the
// text does not fit (the buffer's contents are then unspecified).
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value);
// `value` with `precision` significant digits as printf's %g writes it.
std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
// The number at the start of [first, last): an optional '-', then decimal digits with an
// optional point and exponent, or inf, infinity, nan, nan(chars). No leading space or '+'.
// errc::invalid_argument (value untouched, ptr == first) when no number starts there;
// errc::result_out_of_range (value untouched) when it does not fit the type.
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);

namespace fallback {
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
}  // namespace fallback

}  // namespace engine
