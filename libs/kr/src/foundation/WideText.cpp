// The conversions between UTF-8 and wide text that Str.h declares.

#include "foundation/Str.h"

static_assert(sizeof(wchar_t) == 4, "wide text holds one whole code point in each character");

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char Replacement = '?';

// A continuation byte is 10xxxxxx.
constexpr unsigned ContinuationMark = 0x80;
constexpr unsigned PayloadMask = 0x3F;
constexpr int PayloadBits = 6;

// The lead byte takes the bits left above the continuation payloads; the rest follow six at a
// time, highest first. U+20AC with mark 0xE0 and two continuation bytes: 0x20AC >> 12 is 2 and
// gives E2, then the groups 0x02 and 0x2C give 82 and AC.
void appendSequence(std::string& text, char32_t codePoint, unsigned leadMark, int continuationBytes)
{
    text += static_cast<char>(leadMark | (codePoint >> (PayloadBits * continuationBytes)));
    for (int i = continuationBytes - 1; i >= 0; --i)
        text += static_cast<char>(ContinuationMark | ((codePoint >> (PayloadBits * i)) & PayloadMask));
}

} // namespace

std::string wstringToUtf8(std::wstring_view text)
{
    std::string result;
    result.reserve(text.size());
    // The element becomes unsigned here, so a negative wchar_t turns into a huge value and ends as
    // a replacement.
    for (const char32_t codePoint : text) {
        if (codePoint < 0x80)
            result += static_cast<char>(codePoint);
        else if (codePoint < 0x800)
            appendSequence(result, codePoint, 0xC0, 1);
        else if (codePoint < 0x10000)
            appendSequence(result, codePoint, 0xE0, 2);
        else if (codePoint <= LastCodePoint)
            appendSequence(result, codePoint, 0xF0, 3);
        else
            result += Replacement;
    }
    return result;
}

std::wstring utf8ToWString(std::string_view text)
{
    std::wstring result;
    result.reserve(text.size());
    char32_t codePoint = 0;
    int expected = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80) {
            // An ASCII byte that cuts a sequence short leaves one replacement for it and is itself
            // kept.
            if (expected > 0)
                result += Replacement;
            result += byte;
            expected = 0;
        } else if (byte < 0xC0 && expected > 0) {
            codePoint = (codePoint << PayloadBits) | (byte & PayloadMask);
            // A four-byte sequence can carry values up to 0x1FFFFF, so the range is checked once
            // the last byte is in.
            if (--expected == 0)
                result += codePoint <= LastCodePoint ? static_cast<wchar_t>(codePoint) : Replacement;
        } else if (byte >= 0xC0 && byte < 0xF8) {
            expected = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
            // The shift leaves just the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two
            // or three continuation bytes.
            codePoint = byte & (PayloadMask >> expected);
        } else {
            result += Replacement;
            expected = 0;
        }
    }
    if (expected > 0)
        result += Replacement;
    return result;
}

std::FILE* fopenWide(const std::wstring& path, const char* mode)
{
    return std::fopen(wstringToUtf8(path).c_str(), mode);
}
