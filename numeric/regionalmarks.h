#pragma once

namespace dalvino {

// The two marks of the user's regional settings that numbers follow when they
// are typed and shown. Each is one UTF-16 code unit, possibly beyond ASCII;
// a grouping mark of 0 means the settings have none. They come with every
// request: the core never asks the system for them.
struct RegionalMarks {
    char16_t decimal = u'.';
    char16_t grouping = u',';

    static constexpr RegionalMarks Greek() { return {u',', u'.'}; }
    static constexpr RegionalMarks English() { return {u'.', u','}; }

    friend bool operator==(const RegionalMarks &, const RegionalMarks &) = default;
};

} // namespace dalvino
