// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the table engine's own section header.
#pragma once

#include "Gq_HeaderBase.h"

/**
 * The header the table engine builds its row and column headers on. It is Gq_HeaderBase under the engine's
 * own name (diagnostics say "Gq_QHeader"), so it behaves exactly as the exported Gq_Header.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_QHeader : public Gq_HeaderBase
{
    Q_OBJECT

public:
    explicit Gq_QHeader(QWidget* parent = nullptr, const char* name = nullptr);
    Gq_QHeader(int count, QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_QHeader() override;
};
