// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <cstddef>
#include <string>

/** The portability layer: environment, installation, files, strings, messages and threads, in plain C++. */
namespace Port {

template <typename Char>
class StringBase;

/**
 * An 8-bit string of the suite. The compare types decide how two strings order:
 *
 * | compare type         | order                                                       |
 * |----------------------|-------------------------------------------------------------|
 * | CompareExact         | byte-wise                                                   |
 * | CompareNoCase        | byte-wise after ASCII lower-casing                          |
 * | CompareNatural       | runs of decimal digits compare by value ("row2" < "row10")  |
 * | CompareNaturalNoCase | natural and case-blind                                      |
 *
 * @note A value; one string must not be changed from two threads at once.
 */
template <>
class PORT_EXPORT StringBase<char>
{
public:
    /** How Compare() orders two strings; see the table in the class description. */
    enum CompareType { CompareExact = 0, CompareNoCase = 1, CompareNatural = 2, CompareNaturalNoCase = 3 };

    StringBase() = default;
    StringBase(const char* text); ///< null gives the empty string
    /** The first length bytes of the text, NUL bytes included; null gives the empty string. */
    StringBase(const char* text, std::size_t length);
    /** The bytes of the text. */
    StringBase(std::string text);

    /** The bytes, NUL-terminated; valid until the string changes. */
    const char* c_str() const { return m_text.c_str(); }
    /** The bytes as a standard string. */
    const std::string& str() const { return m_text; }
    /** The number of bytes. */
    std::size_t length() const { return m_text.size(); }
    /** True for the empty string. */
    bool empty() const { return m_text.empty(); }

    /** Appends the other's bytes. */
    StringBase& operator+=(const StringBase& other);

    /** Negative, zero or positive as this string orders before, with or after the other one. */
    int Compare(const StringBase& other, CompareType type = CompareExact) const;
    /** The same for two NUL-terminated texts; null counts as empty. */
    static int Compare(const char* a, const char* b, CompareType type);

    friend bool operator==(const StringBase& a, const StringBase& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const StringBase& a, const StringBase& b) { return a.m_text != b.m_text; }
    friend bool operator<(const StringBase& a, const StringBase& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};

/** Case-blind (ASCII) comparison; a null text counts as empty. Zero when equal. */
PORT_EXPORT int stricmp(const char* a, const char* b);

/** The 8-bit (locale, UTF-8 here) form of a wide text; a null text gives the empty string. */
PORT_EXPORT std::string wcstombs(const wchar_t* text);

/** Releases an array of lines handed out by the message formatter. */
PORT_EXPORT void wcsdel(wchar_t** lines, int count);

} // namespace Port
