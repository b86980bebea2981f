// SPDX-License-Identifier: BSD-3-Clause
#include <Port/StringBase.h>

#include <cstring>
#include <utility>

namespace Port {

namespace {

// Folds only ASCII A–Z, so bytes 0x80 and above are compared unchanged.
unsigned char foldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Bytes compare as unsigned, so non-ASCII bytes sort after ASCII. When one text is a prefix of the
// other, the shorter is smaller: "abc" against "abcd" gives -1.
int compareBytes(const unsigned char* a, std::size_t lengthA, const unsigned char* b, std::size_t lengthB,
                 bool caseBlind)
{
    const std::size_t common = lengthA < lengthB ? lengthA : lengthB;
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = caseBlind ? foldCase(a[i]) : a[i];
        const unsigned char cb = caseBlind ? foldCase(b[i]) : b[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

// Where both texts hold a run of digits, the runs compare by numeric value without converting them (a run may
// be longer than any integer type): after dropping leading zeros the longer run is the larger number, and runs
// of equal length compare digit by digit. Runs of equal value ("07" and "7") are equal.
int compareNatural(const unsigned char* a, std::size_t lengthA, const unsigned char* b, std::size_t lengthB,
                   bool caseBlind)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < lengthA && j < lengthB) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // The digit runs are compared after their leading zeros are skipped. Example: "file10"
            // against "file9" finds runs of 2 and 1 digits and returns 1. "0" and "00" are both
            // empty runs and compare equal.
            while (i < lengthA && a[i] == '0')
                ++i;
            while (j < lengthB && b[j] == '0')
                ++j;
            std::size_t endA = i;
            while (endA < lengthA && isDigit(a[endA]))
                ++endA;
            std::size_t endB = j;
            while (endB < lengthB && isDigit(b[endB]))
                ++endB;
            const std::size_t digitsA = endA - i;
            const std::size_t digitsB = endB - j;
            if (digitsA != digitsB)
                return digitsA < digitsB ? -1 : 1;
            for (; i < endA; ++i, ++j) {
                if (a[i] != b[j])
                    return a[i] < b[j] ? -1 : 1;
            }
            continue;
        }
        const unsigned char ca = caseBlind ? foldCase(a[i]) : a[i];
        const unsigned char cb = caseBlind ? foldCase(b[j]) : b[j];
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one text runs out first, the other is larger: "a1" against "a01x" has equal runs, then
    // "x" remains, so the result is -1.
    const bool restA = i < lengthA;
    const bool restB = j < lengthB;
    return restA == restB ? 0 : (restA ? 1 : -1);
}

// CompareExact and any value not listed fall through to the exact byte comparison.
int compareTexts(const char* a, std::size_t lengthA, const char* b, std::size_t lengthB,
                 StringBase<char>::CompareType type)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    switch (type) {
    case StringBase<char>::CompareNoCase:
        return compareBytes(ua, lengthA, ub, lengthB, true);
    case StringBase<char>::CompareNatural:
        return compareNatural(ua, lengthA, ub, lengthB, false);
    case StringBase<char>::CompareNaturalNoCase:
        return compareNatural(ua, lengthA, ub, lengthB, true);
    case StringBase<char>::CompareExact:
        break;
    }
    return compareBytes(ua, lengthA, ub, lengthB, false);
}

// Surrogates and values above U+10FFFF become U+FFFD. Example: U+00E9 gives 0xC0|3 = C3 and
// 0x80|0x29 = A9.
void appendUtf8(std::string& out, char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

StringBase<char>::StringBase(const char* text)
    : m_text(text ? text : "")
{
}

// A null text gives an empty string. Otherwise exactly length bytes are copied, embedded NULs
// included.
StringBase<char>::StringBase(const char* text, std::size_t length)
    : m_text(text ? std::string(text, length) : std::string())
{
}

StringBase<char>::StringBase(std::string text)
    : m_text(std::move(text))
{
}

StringBase<char>& StringBase<char>::operator+=(const StringBase& other)
{
    m_text += other.m_text;
    return *this;
}

int StringBase<char>::Compare(const StringBase& other, CompareType type) const
{
    // sign turns the comparison result into -1, 0 or 1.
    return sign(compareTexts(m_text.data(), m_text.size(), other.m_text.data(), other.m_text.size(), type));
}

int StringBase<char>::Compare(const char* a, const char* b, CompareType type)
{
    // Null counts as the empty string, so null and "" compare equal.
    if (!a)
        a = "";
    if (!b)
        b = "";
    return sign(compareTexts(a, std::strlen(a), b, std::strlen(b), type));
}

// Case-blind only for ASCII letters.
int stricmp(const char* a, const char* b)
{
    return StringBase<char>::Compare(a, b, StringBase<char>::CompareNoCase);
}

// The message text is wide and the output 8-bit UTF-8 whatever locale the process runs in, so the encoding is
// done here rather than through the C library's locale-dependent conversions.
std::string wcstombs(const wchar_t* text)
{
    std::string result;
    if (!text)
        return result;
    for (; *text; ++text) {
        char32_t code = static_cast<char32_t>(*text);
        if constexpr (sizeof(wchar_t) == 2) {
            // UTF-16 platforms: join surrogate pairs.
            if (code >= 0xD800 && code <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char32_t>(text[1]) - 0xDC00);
                ++text;
            }
        }
        appendUtf8(result, code);
    }
    return result;
}

// Frees an array as msgFormat makes it; count must match the number of strings. A null array is
// ignored.
void wcsdel(wchar_t** lines, int count)
{
    if (!lines)
        return;
    for (int i = 0; i < count; ++i)
        delete[] lines[i];
    delete[] lines;
}

} // namespace Port
