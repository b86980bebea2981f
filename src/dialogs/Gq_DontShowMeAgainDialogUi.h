#pragma once

#include "ui_Gq_DontShowMeAgainDialogUi.h"

#include <QWidget>

// The don't-show-me-again dialog's widgets, made from its designer form.
class Gq_DontShowMeAgainDialogUi : public QWidget, public Ui::Gq_DontShowMeAgainDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_DontShowMeAgainDialogUi)

public:
    explicit Gq_DontShowMeAgainDialogUi(QWidget* parent = nullptr)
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
