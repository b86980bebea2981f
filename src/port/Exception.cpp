// SPDX-License-Identifier: BSD-3-Clause
#include <Port/Exception.h>

#include <cstdio>
#include <utility>

namespace Port {

Exception::Exception(std::string text)
    : m_text(std::move(text))
{
}

Exception::~Exception() = default;

// The pointer stays valid only as long as this exception lives.
const char* Exception::what() const noexcept
{
    return m_text.c_str();
}

// An empty text writes nothing, so a default-constructed exception reports silently.
void Exception::Report() const
{
    if (!m_text.empty())
        std::fprintf(stderr, "%s\n", m_text.c_str());
}

} // namespace Port
