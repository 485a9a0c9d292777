#pragma once

// <coroutine>, also where the standard library still has it only as <experimental/coroutine>
// (the browser build's library): its names are then made available in std, where the compiler
// looks for them.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std
{
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
