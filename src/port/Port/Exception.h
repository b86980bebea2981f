// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <exception>
#include <string>

namespace Port {

// Base of the suite's exceptions. Report() is called once before the failure is shown to the user; the
// default writes the text to the standard error output.
class PORT_EXPORT Exception : public std::exception
{
public:
    explicit Exception(std::string text = std::string());
    ~Exception() override;

    const char* what() const noexcept override;
    virtual void Report() const;

private:
    std::string m_text;
};

} // namespace Port
