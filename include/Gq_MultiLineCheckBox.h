// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MultiLineButtonMixin.h"

#include <QCheckBox>

/**
 * @brief A check box whose label wraps at word boundaries to the button's width.
 *
 * Layouts ask heightForWidth(), so the button grows a line at a time as it narrows.
 *
 * @code
 * auto* option = new Gq_MultiLineCheckBox(tr("Keep the layers of the imported drawing as they are"), page);
 * layout->addWidget(option);
 * @endcode
 *
 * @note GUI thread only. Set the text through this class: QCheckBox::setText() is not virtual, so a text set
 * through a base pointer is only taken up (and wrapped) at the next resize or paint.
 */
class GQ_EXPORT Gq_MultiLineCheckBox
    : public QCheckBox
    , public Gq_MultiLineButtonMixin
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_MultiLineCheckBox)

public:
    /**
     * @brief A check box without text.
     * @param parent the parent widget, or null
     * @param name the object name
     */
    explicit Gq_MultiLineCheckBox(QWidget* parent = nullptr, const char* name = nullptr);
    /** @brief A check box showing the text, wrapped to its width; the other arguments are as above. */
    Gq_MultiLineCheckBox(const QString& text, QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_MultiLineCheckBox() override;

    /** @brief Measures the text and shows it wrapped to the current width. */
    virtual void setText(const QString& text);
    /** @return The height of the label wrapped to that width, and never less than the size hint's height. */
    int heightForWidth(int width) const override;
    /** @brief Room for the longest word: narrower than that, the label cannot wrap. */
    QSize minimumSizeHint() const override;
    /** @brief 0 puts the indicator at the top of a label of several lines; another value centres it. */
    void setIndicatorAlignment(int indicatorAlignment);

protected:
    /** Takes up a text set through the base class, then wraps the label to the new width. */
    void resizeEvent(QResizeEvent* event) override;
    /** Takes up a text set through the base class before painting. */
    void paintEvent(QPaintEvent* event) override;
};
