#pragma once

// Emscripten's libc++ 13 has the ranges library without its algorithms.
// The command line's visible-text unit copies with std::ranges::copy; this
// gives it that one call where the library lacks it, for the WebAssembly
// build only, and can go once the library has it.

#include <__config>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <iterator>
#include <ranges>

namespace std::ranges {

template <class Range, class Output>
constexpr void copy(Range &&range, Output out)
{
    for (auto &&element : range)
        *out++ = element;
}

} // namespace std::ranges

#endif
