#pragma once
// The C++20 coroutine support library. Standard libraries that still ship it only under
// <experimental/coroutine> (libc++ 13, the browser build's) get its names in namespace std,
// so that the code everywhere says std::coroutine_handle and std::suspend_always.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using experimental::coroutine_handle;
using experimental::coroutine_traits;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
