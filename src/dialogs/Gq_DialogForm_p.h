// SPDX-License-Identifier: BSD-3-Clause
// Not part of the API: the one way the dialogs of the library wrap their designer forms.
#pragma once

#include <QWidget>

/**
 * The widgets of a dialog, made from its designer form: Form is the class uic makes of the form
 * (Ui::Gq_AboutDialogUi, ...), whose widget and top-level layout carry the names "<form>" and "<form>Layout".
 * A dialog owns one as its child widget; a dialog with state of its own derives its "...Imp" class from it.
 * @note GUI thread only.
 */
template <class Form>
class Gq_DialogForm
    : public QWidget
    , public Form
{
    Q_DISABLE_COPY(Gq_DialogForm)

public:
    /// Whether the form starts at the size of its design or shrunk to its minimum size.
    enum InitialSize { DesignedSize, MinimumSize };

    explicit Gq_DialogForm(QWidget* parent = nullptr, InitialSize initialSize = DesignedSize)
        : QWidget(parent)
    {
        this->setupUi(this);
        if (initialSize == MinimumSize)
            resize(minimumSizeHint());
    }

    /**
     * Puts the form's own texts back, placeholders included. Nothing calls it on a language change, since that
     * would wipe the texts the dialog has put over the placeholders.
     */
    void languageChange() { this->retranslateUi(this); }
};
