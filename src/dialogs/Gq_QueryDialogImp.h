#pragma once

#include "Gq_QueryDialog.h"

#include "ui_Gq_QueryDialogUi.h"

#include <QWidget>

// The query dialog's widgets, made from its designer form.
class Gq_QueryDialogUi : public QWidget, public Ui::Gq_QueryDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryDialogUi)

public:
    explicit Gq_QueryDialogUi(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setupUi(this);
    }

public Q_SLOTS:
    // Puts the form's own texts back, placeholders included. Nothing calls it on a language change, since that
    // would wipe the texts the dialog has put over the placeholders.
    virtual void languageChange() { retranslateUi(this); }
};

// The form as the query dialog owns it, with the dialog's answer beside the widgets.
class Gq_QueryDialogImp : public Gq_QueryDialogUi
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryDialogImp)

public:
    explicit Gq_QueryDialogImp(QWidget* parent = nullptr)
        : Gq_QueryDialogUi(parent)
    {
    }

    // Kept as given, so that a value outside the enumeration still reads as a choice.
    int type = Gq_QueryDialog::TextAnswer;
    QString answer;
};
