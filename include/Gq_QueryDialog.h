// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Dialog.h"
#include "Gq_Export.h"

#include <QString>
#include <QStringList>

#include <memory>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class Gq_QueryDialogPrivate;
class Gq_Settings;

/**
 * Asks the user for one answer, typed into a line edit or chosen from a combo box, under a top text and beside
 * a left label. The answer is read when the dialog is accepted; a cancelled dialog keeps the answer last set.
 * A small push button right of the answer is hidden at first; programs may show it, for a browse action say.
 * The dialog does not remember its placement.
 *
 * @code
 * Gq_QueryDialog query(Gq_QueryDialog::ChoiceAnswer);
 * query.setCaption(tr("Units"));
 * query.setTopLabelText(tr("Show lengths in:"));
 * query.setPossibleAnswers({QStringLiteral("mm"), QStringLiteral("in")});
 * if (query.exec() == QDialog::Accepted)
 *     setUnit(query.getAnswer());
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_QueryDialog : public Gq_Dialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_QueryDialog)

public:
    /** How the answer is given. */
    enum Type {
        TextAnswer = 0, ///< typed into the line edit
        ChoiceAnswer = 1 ///< chosen from the combo box
    };

    /** A null name becomes "Gq_QueryDialog"; the other arguments are those of Gq_Dialog. */
    explicit Gq_QueryDialog(Type type = TextAnswer, QWidget* parent = nullptr, Gq_Settings* settings = nullptr,
                            const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_QueryDialog() override;

    /** A text answer shows the line edit, any other value the combo box. */
    void setType(Type type);
    /** The type set last. */
    Type getType() const;

    /**
     * Also puts the answer into the line edit, and, when the combo box has items, makes it the current item
     * (appended as the last item unless an equal item is there). A combo box without items stays empty.
     */
    void setAnswer(const QString& answer);
    /** The answer taken when the dialog was last accepted, else the one set last. */
    QString getAnswer() const;

    /**
     * Replaces the combo box's items. A non-empty answer set before stays the answer and becomes the current
     * item, appended when the new items lack it.
     */
    void setPossibleAnswers(const QStringList& answers);
    /** The combo box's items. */
    QStringList getPossibleAnswers() const;

    /** @name Labels */
    /** @{ */
    /** The texts above and left of the answer, and whether they are shown. */
    void setTopLabelText(const QString& text);
    QString getTopLabelText() const;
    void setTopLabelVisibility(bool visible);
    /** @} */
    /** False while the dialog is not shown. */
    bool isTopLabelVisible() const;
    /** @name Labels */
    /** @{ */
    /** The texts above and left of the answer, and whether they are shown. */
    void setLeftLabelText(const QString& text);
    QString getLeftLabelText() const;
    void setLeftLabelVisibility(bool visible);
    /** @} */
    /** False while the dialog is not shown. */
    bool isLeftLabelVisible() const;

    /** @name Parts of the form */
    /** @{ */
    /** The widgets and layouts of the dialog's form, for programs that add to them; owned by the dialog. */
    QLineEdit* getLineEdit() const;
    QComboBox* getComboBox() const;
    QPushButton* getRightButton() const;
    QBoxLayout* getAnswerLayout() const;
    QBoxLayout* getButtonLayout() const;
    /** @} */
    /** The form holding the dialog's widgets. */
    QWidget* getImpWidget() const;

    /**
     * A process-wide "current query dialog" for programs that want one; the library never sets it. It is
     * watched: once that dialog is destroyed, getInstance() returns null. Returns the previous one.
     */
    static Gq_QueryDialog* setInstance(Gq_QueryDialog* dialog);
    /** The dialog set with setInstance(), while it exists. */
    static Gq_QueryDialog* getInstance();

public Q_SLOTS:
    /**
     * Takes the answer from the visible widget: the combo box's current text for a choice, else the line edit's
     * text.
     */
    void accept() override;

private:
    std::unique_ptr<Gq_QueryDialogPrivate> d;
};
