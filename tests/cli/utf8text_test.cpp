// The driver reads and writes the standard streams with its own UTF-8
// conversions; they must give Qt's answers byte for byte, or the desktop and
// the web build would calculate different texts from the same line.

#include "cli/utf8text.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace dalvino {
namespace {

std::u16string QtFromUtf8(const std::string &bytes)
{
    return QString::fromUtf8(QByteArray(bytes.data(), qsizetype(bytes.size()))).toStdU16String();
}

std::string QtToUtf8(const std::u16string &text)
{
    // Not fromUtf16, which would take a leading U+FEFF or U+FFFE for a byte
    // order mark.
    const QByteArray bytes = QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size())).toUtf8();
    return bytes.toStdString();
}

std::string Hex(const std::string &bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
        hex += ' ';
    }
    return hex;
}

// Bytes at the edges of every class of the encoding: ASCII and the line
// feed, continuation bytes, the leads of overlong forms, of surrogates, of
// the last planes and beyond, and the bytes of the byte order mark.
const std::vector<unsigned char> kEdgeBytes = {0x00, 0x0A, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                               0xBB, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEE,
                                               0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFE, 0xFF};

TEST(Utf8Text, DecodesEveryPairOfBytesAsQtDoes)
{
    int differences = 0;
    for (int pair = 0; pair < 0x10000 && differences < 5; ++pair) {
        const std::string bytes{char(pair >> 8), char(pair & 0xFF)};
        for (const std::string &text : {bytes, bytes.substr(0, 1)}) {
            if (FromUtf8(text) != QtFromUtf8(text)) {
                ADD_FAILURE() << "bytes " << Hex(text);
                ++differences;
            }
        }
    }
}

TEST(Utf8Text, DecodesSequencesOfEdgeBytesAsQtDoes)
{
    int differences = 0;
    for (const unsigned char a : kEdgeBytes)
        for (const unsigned char b : kEdgeBytes)
            for (const unsigned char c : kEdgeBytes)
                for (const unsigned char d : kEdgeBytes) {
                    const std::string four{char(a), char(b), char(c), char(d)};
                    // Cut short, after a byte order mark, and after a
                    // character and the mark, which is then a character.
                    for (const std::string &text : {four, four.substr(0, 3), "\xEF\xBB\xBF" + four,
                                                    "a\xEF\xBB\xBF" + four}) {
                        if (differences < 5 && FromUtf8(text) != QtFromUtf8(text)) {
                            ADD_FAILURE() << "bytes " << Hex(text);
                            ++differences;
                        }
                    }
                }
}

TEST(Utf8Text, DecodesLongerRandomTextsAsQtDoes)
{
    std::mt19937 random(1);
    int differences = 0;
    for (int round = 0; round < 100000 && differences < 5; ++round) {
        std::string text(random() % 16, '\0');
        for (char &byte : text)
            byte = char(kEdgeBytes[random() % kEdgeBytes.size()]);
        if (FromUtf8(text) != QtFromUtf8(text)) {
            ADD_FAILURE() << "bytes " << Hex(text);
            ++differences;
        }
    }
}

TEST(Utf8Text, EncodesEveryUnitBeforeAndAfterSurrogatesAsQtDoes)
{
    int differences = 0;
    for (char32_t unit = 0; unit < 0x10000 && differences < 5; ++unit) {
        for (const char16_t other : {u'A', char16_t(0xD800), char16_t(0xDBFF), char16_t(0xDC00),
                                     char16_t(0xDFFF), char16_t(0xFEFF)}) {
            for (const std::u16string &text : {std::u16string{char16_t(unit), other},
                                               std::u16string{other, char16_t(unit)}}) {
                if (ToUtf8(text) != QtToUtf8(text)) {
                    ADD_FAILURE() << "units " << std::hex << unsigned(text[0]) << ' ' << unsigned(text[1]);
                    ++differences;
                }
            }
        }
    }
}

TEST(Utf8Text, KeepsEveryCharacterOfTheGreekTextsThroughBothWays)
{
    const std::u16string text = u"Σφάλμα στον υπολογισμό της 'σας' ως σταθεράς. 😀 ΑΠΟΤΕΛΕΣΜΑ =";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(text), QtToUtf8(text));
}

} // namespace
} // namespace dalvino
