#pragma once

// The window's words when the calculation log fails.

namespace dalvino::messages {

// The calculation log, katagrafi.txt, could not be opened, or a record not
// written whole.
inline constexpr char16_t kLogOpenFailure[] = u"Αδυναμία ανοίγματος του αρχείου katagrafi.txt";
inline constexpr char16_t kLogWriteFailure[] = u"Αδυναμία εγγραφής στο αρχείο katagrafi.txt";

} // namespace dalvino::messages
