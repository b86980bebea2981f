// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_HeaderBase.h"

/**
 * @brief A section header: a row (or column) of labelled, clickable, resizable and movable sections with a
 * sort indicator, usable alone or as the column header of a list.
 *
 * It behaves exactly as the table's own headers do (they share Gq_HeaderBase); see there for the storage
 * and the mouse states. Signals carry either a *section* (clicked, pressed, released, sizeChange,
 * indexChange, sectionHandleDoubleClicked) or a *visual index* (sectionClicked, moved).
 *
 * @code
 * Gq_Header* header = new Gq_Header(parent);
 * header->addLabel(tr("Name"));
 * header->addLabel(tr("Size"), 80);
 * header->setMovingEnabled(true);
 * connect(header, &Gq_Header::clicked, this, &MyView::sortBy);
 * @endcode
 *
 * @note GUI thread only. Headers are widgets and cannot be copied.
 */
class GQ_EXPORT Gq_Header : public Gq_HeaderBase
{
    Q_OBJECT

public:
    /** A header without sections; @p name becomes the object name when given. */
    explicit Gq_Header(QWidget* parent = nullptr, const char* name = nullptr);
    /** A header with @p count sections of 100 pixels each. */
    Gq_Header(int count, QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_Header() override;

    Gq_Header(const Gq_Header&) = delete;
    Gq_Header& operator=(const Gq_Header&) = delete;
};
