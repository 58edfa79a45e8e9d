#pragma once

#include <QChar>

namespace dalvino {

// The two marks of the user's regional settings that numbers follow when they
// are typed and shown.
struct RegionalMarks {
    QChar decimal = u'.';
    QChar grouping = u',';

    // The marks of the system locale as they stand now.
    static RegionalMarks FromSystem();
    static constexpr RegionalMarks Greek() { return {u',', u'.'}; }
    static constexpr RegionalMarks English() { return {u'.', u','}; }

    friend bool operator==(const RegionalMarks &, const RegionalMarks &) = default;
};

} // namespace dalvino
