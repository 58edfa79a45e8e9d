/*
 * Converts between UTF-8 bytes and UTF-16 text without ever failing: malformed input becomes a
 * replacement character and the scan goes on. Decoding takes ASCII directly and has SequenceAt
 * check everything else before AppendCodePoint stores it. Encoding joins surrogate pairs into code
 * points and writes them with PutUtf8 into space that AppendUtf8 has made ready.
 */
#include "cli/utf8text.h"

namespace dalvino {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

void AppendCodePoint(std::u16string &text, char32_t code)
{
    if (code < 0x10000) {
        text.push_back(char16_t(code));
        return;
    }
    // The 20 bits left are split in two halves: U+1F600 leaves 0xF600, which gives 0xD83D and
    // 0xDE00.
    code -= 0x10000;
    text.push_back(char16_t(0xD800 + (code >> 10)));
    text.push_back(char16_t(0xDC00 + (code & 0x3FF)));
}

// The length of the well-formed sequence that begins at `at` and its code
// point, or a length of 0 when none begins there.
struct Sequence {
    std::size_t length = 0;
    char32_t code = 0;
};

Sequence SequenceAt(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        smallest = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        smallest = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        smallest = 0x10000;
        code = lead & 0x07;
    } else {
        return {};
    }
    // Keeps the loop below inside the bytes. The subtraction cannot wrap, as the caller passes a
    // position before the end.
    if (bytes.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(byte))
            return {};
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Lead bytes alone do not rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
    // surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (code < smallest || IsSurrogate(code) || code > 0x10FFFF)
        return {};
    return {length, code};
}

// Writes the code point at `out`, returning the position after it.
char *PutUtf8(char *out, char32_t code)
{
    // No bounds are checked here; the caller must leave room for up to four bytes.
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | (code >> 6));
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | (code >> 12));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace

std::u16string FromUtf8(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::u16string text;
    // Enough for any input, since no sequence yields more units than it has bytes.
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text.push_back(byte);
            ++at;
            continue;
        }
        const Sequence sequence = SequenceAt(bytes, at);
        if (sequence.length == 0) {
            text.push_back(kReplacement);
            // Steps over one byte, not the length its lead promised, so E2 82 41 becomes two
            // replacements and then "A".
            ++at;
            continue;
        }
        AppendCodePoint(text, sequence.code);
        at += sequence.length;
    }
    return text;
}

void AppendUtf8(std::u16string_view text, std::string &bytes)
{
    // Room for the longest form, three bytes a unit (a pair of surrogates
    // takes four for two), then cut to what was written.
    const std::size_t start = bytes.size();
    bytes.resize(start + 3 * text.size());
    char *const first = bytes.data() + start;
    char *out = first;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (!IsSurrogate(unit)) {
            out = PutUtf8(out, unit);
            continue;
        }
        // Only a high half followed by a low half pairs. The size test must stand before the reads
        // of the next unit.
        const bool pairs = unit < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        if (!pairs) {
            *out++ = '?';
            continue;
        }
        // Undoes the split of AppendCodePoint: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        const char32_t code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
        out = PutUtf8(out, code);
        // Passes the low half just used, which would otherwise be written again as "?".
        ++at;
    }
    bytes.resize(start + std::size_t(out - first));
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    AppendUtf8(text, bytes);
    return bytes;
}

} // namespace dalvino
