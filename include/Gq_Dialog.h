// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_WidgetState.h"

#include <QDialog>
#include <QLayout>
#include <QString>

#include <memory>

class QPushButton;
class QShortcut;
class QShowEvent;
class Gq_DialogPrivate;
class Gq_Settings;

/**
 * The base of every dialog of the library and of the programs built on it. It gives each dialog optional OK, Cancel and
 * Help buttons wired to accept(), reject() and help(); context help on F1 and on the Help button with a help file and
 * topic that default to the application's help file and the dialog's class name; one top-level layout made on request;
 * and its placement, restored when it is first shown and saved whenever it closes (accepted or rejected), under
 * "Settings/\<class name\>Placement" in its settings store. A plain Gq_Dialog has no key of its own and stores nothing.
 *
 * F1 is carried by the dialog alone: it calls help() while F1 help is enabled, or while the Help button is visible and
 * enabled. The Help button gets no F1 shortcut of its own, since two carriers of one key make neither work.
 *
 * A dialog of a program derives from it, hands its buttons over and lays itself out:
 * @code
 * class ExportDialog : public Gq_Dialog
 * {
 *     Q_OBJECT                          // the class name keys the placement and the help topic
 *
 * public:
 *     explicit ExportDialog(QWidget* parent = nullptr)
 *         : Gq_Dialog(parent)
 *     {
 *         auto* ok = new QPushButton(this);
 *         auto* cancel = new QPushButton(this);
 *         auto* help = new QPushButton(this);
 *         QLayout* layout = createLayout(false, QLayout::SetDefaultConstraint, VBox);
 *         layout->addWidget(new QLineEdit(this));
 *         for (QPushButton* button : {ok, cancel, help})
 *             layout->addWidget(button);
 *         setOkButton(ok);              // wired to accept() and given its translated text
 *         setCancelButton(cancel);
 *         setHelpButton(help);
 *     }
 * };
 *
 * ExportDialog dialog;
 * if (dialog.exec() == QDialog::Accepted)   // placement saved under "Settings/ExportDialogPlacement"
 *     exportNow();
 * @endcode
 *
 * @note GUI thread only. Like every QDialog it is owned by its parent, if any.
 */
class GQ_EXPORT Gq_Dialog
    : public QDialog
    , public Gq_WidgetState
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_Dialog)

public:
    /** The kind of layout createLayout() makes. */
    enum LayoutType { HBox = 0, VBox = 1, Grid = 2 };

    /**
     * A null parent becomes the application's active window, a null name the class's name. Empty flags give a
     * dialog with title bar, system menu and close button, without minimize, maximize or context-help buttons.
     * Null settings mean the application's store. F1 help starts disabled.
     */
    explicit Gq_Dialog(QWidget* parent = nullptr, Gq_Settings* settings = nullptr, const char* name = nullptr,
                       bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_Dialog() override;

    /**
     * An F1 shortcut of the widget's window that calls the slot (given with SLOT()) of the widget; the id is accepted
     * for older callers and not used.
     * @param widget the widget whose window carries the shortcut and whose slot runs
     * @param slot the slot, as SLOT(name())
     * @param id not used
     * @param enabled whether the shortcut starts enabled
     * @return the shortcut, a child of the widget
     */
    static QShortcut* createF1HelpAccel(QWidget* widget, const char* slot, int id, bool enabled);

    /** Sets the store of the dialog's placement; null for the application's store. The dialog does not own it. */
    void setSettings(Gq_Settings* settings);

    /** @name Buttons */
    /** @{ */
    /** The buttons handed over with setOkButton(), setCancelButton() and setHelpButton(); null when none was. */
    QPushButton* getOkButton() const;
    QPushButton* getCancelButton() const;
    QPushButton* getHelpButton() const;
    /** @} */

    /** False without a Help button or while the dialog is not shown. */
    virtual bool isHelpButtonVisible() const;
    /** Shows or hides the Help button and enables or disables F1 help with it. */
    virtual void setHelpButtonVisibility(bool visible);
    /** True while F1 calls help() even without a visible Help button. */
    bool isF1HelpEnabled() const;

    /** Sets the help file of the dialog; empty for the application's. */
    void setHelpFileName(const QString& fileName);
    /** Sets the help topic of the dialog; empty for its class name. */
    void setHelpTopic(const QString& topic);
    /** Sets both; see setHelpFileName() and setHelpTopic(). */
    void setHelpFileNameAndTopic(const QString& fileName, const QString& topic);
    /** The file set, else the application's help file. */
    QString getHelpFileName() const;
    /** The topic set, else the class name (empty for Gq_Dialog itself). */
    QString getHelpTopic() const;

    /**
     * Installs the layout only while the dialog has none, so that a layout made by createLayout() stays; the
     * same call as QWidget::setLayout() apart from that, and silent when a layout exists.
     */
    void setLayout(QLayout* layout);

    /** True (the default) when the dialog restores its placement on its first show and saves it on close. */
    bool saveAndRestorePlacement() const;
    /** Turns the saving and restoring of the placement on or off. */
    void setSaveAndRestorePlacementFlag(bool enable);

    /** The window title. */
    virtual QString getCaption() const;
    /** Sets the window title. */
    virtual void setCaption(const QString& caption);

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** Shows the dialog's help topic through the help manager, when there is one. */
    virtual void help();
    /** F1 no longer calls help() unless the Help button is visible and enabled. */
    void disableF1Help();
    /** F1 calls help() even without a Help button. */
    void enableF1Help();

protected:
    /** @name Handing over buttons */
    /** @{ */
    /**
     * Each makes the button the dialog's OK, Cancel or Help button: the previous button is unwired; the new one (may be
     * null) is wired to accept(), reject() or help() and given its standard text, translated.
     * @param button a button of the dialog, or null for none
     */
    void setOkButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    void setHelpButton(QPushButton* button);
    /** @} */

    /**
     * Returns the dialog's layout when it has one, ignoring the arguments. Otherwise makes a layout of the type
     * (any other value gives HBox) without margins, with the size constraint, installs and returns it. Qt 6
     * layouts do not add child widgets by themselves: autoAdd is accepted for older callers and not used, so
     * add the widgets to the layout explicitly.
     * @param autoAdd not used
     * @param constraint the size constraint of a new layout
     * @param type the kind of a new layout
     * @return the dialog's layout, owned by the dialog
     */
    QLayout* createLayout(bool autoAdd, QLayout::SizeConstraint constraint, LayoutType type);
    /** The dialog's top-level layout; null when it has none. */
    QLayout* getLayout() const;

    /** Writes the placement under getWidgetPlacementKey() in getSettings(); false when it cannot. */
    virtual bool saveWidgetPlacement();
    /** Reads the placement back and applies it; false when none is stored or it is not valid. */
    virtual bool restoreWidgetPlacement();
    /** The store set, else the application's store; null without either. */
    virtual Gq_Settings* getSettings() const;
    /** "Settings/\<class name\>Placement"; empty for Gq_Dialog itself. */
    virtual QString getWidgetPlacementKey() const;

    /** @name Widget state */
    /** @{ */
    /** Both run the placement functions while the save-and-restore flag is set, and always return true. */
    bool saveWidgetState() override;
    bool restoreWidgetState() override;
    /** @} */

    /** Restores the widget state on the first show. */
    void showEvent(QShowEvent* event) override;
    /** Saves the dialog's state whether it is accepted or rejected. */
    void done(int result) override;

private:
    std::unique_ptr<Gq_DialogPrivate> d;
};
