#pragma once
// KORVANE_ASSERT(condition, message): checks an engine invariant, a programmer's error when it
// fails (bad content and bad input are logged instead). On in Debug builds and in builds
// with KORVANE_ASSERTS defined (the sanitizer builds); a failure prints the condition, the
// message and the place, then aborts. Compiled out elsewhere: the condition is not evaluated.

namespace engine::detail {
[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace engine::detail

#if !defined(NDEBUG) || defined(KORVANE_ASSERTS)
#define KORVANE_ASSERTS_ON 1
#define KORVANE_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::engine::detail::assertFailed(#condition, message, __FILE__, __LINE__))
#else
#define KORVANE_ASSERTS_ON 0
#define KORVANE_ASSERT(condition, message) ((void)0)
#endif
