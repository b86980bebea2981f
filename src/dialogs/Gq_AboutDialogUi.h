#pragma once

#include "ui_Gq_AboutDialogUi.h"

#include <QWidget>

// The about box's widgets, made from its designer form.
class Gq_AboutDialogUi : public QWidget, public Ui::Gq_AboutDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_AboutDialogUi)

public:
    explicit Gq_AboutDialogUi(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setupUi(this);
        resize(minimumSizeHint());
    }

public Q_SLOTS:
    // Puts the form's own texts back, placeholders included. Nothing calls it on a language change, since that
    // would wipe the texts the dialog has put over the placeholders.
    virtual void languageChange() { retranslateUi(this); }
};
