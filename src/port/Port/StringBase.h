#pragma once

#include <Port/PortExport.h>

#include <cstddef>
#include <string>

namespace Port {

template <typename Char>
class StringBase;

// An 8-bit string of the suite. The compare types decide how two strings order:
//   CompareExact          byte-wise
//   CompareNoCase         byte-wise after ASCII lower-casing
//   CompareNatural        runs of decimal digits compare by value ("row2" < "row10")
//   CompareNaturalNoCase  natural and case-blind
template <>
class PORT_EXPORT StringBase<char>
{
public:
    enum CompareType { CompareExact = 0, CompareNoCase = 1, CompareNatural = 2, CompareNaturalNoCase = 3 };

    StringBase() = default;
    StringBase(const char* text); // null gives the empty string
    StringBase(const char* text, std::size_t length);
    StringBase(std::string text);

    const char* c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    std::size_t length() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }

    StringBase& operator+=(const StringBase& other);

    // Negative, zero or positive as this string orders before, with or after the other one.
    int Compare(const StringBase& other, CompareType type = CompareExact) const;
    static int Compare(const char* a, const char* b, CompareType type);

    friend bool operator==(const StringBase& a, const StringBase& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const StringBase& a, const StringBase& b) { return a.m_text != b.m_text; }
    friend bool operator<(const StringBase& a, const StringBase& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};

// Case-blind (ASCII) comparison; a null text counts as empty. Zero when equal.
PORT_EXPORT int stricmp(const char* a, const char* b);

// The 8-bit (locale, UTF-8 here) form of a wide text; a null text gives the empty string.
PORT_EXPORT std::string wcstombs(const wchar_t* text);

// Releases an array of lines handed out by the message formatter.
PORT_EXPORT void wcsdel(wchar_t** lines, int count);

} // namespace Port
