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

// The base of every dialog of the library and of the programs built on it. It gives each dialog optional OK,
// Cancel and Help buttons wired to accept(), reject() and help(); context help on F1 and on the Help button
// with a help file and topic that default to the application's help file and the dialog's class name; one
// top-level layout made on request; and its placement, restored when it is first shown and saved whenever it
// closes (accepted or rejected), under "Settings/<class name>Placement" in its settings store. A plain
// Gq_Dialog has no key of its own and stores nothing.
//
// F1 is carried by the dialog alone: it calls help() while F1 help is enabled, or while the Help button is
// visible and enabled. The Help button gets no F1 shortcut of its own, since two carriers of one key make
// neither work.
class GQ_EXPORT Gq_Dialog : public QDialog, public Gq_WidgetState
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_Dialog)

public:
    enum LayoutType { HBox = 0, VBox = 1, Grid = 2 };

    // A null parent becomes the application's active window, a null name the class's name. Empty flags give a
    // dialog with title bar, system menu and close button, without minimize, maximize or context-help buttons.
    // Null settings mean the application's store. F1 help starts disabled.
    explicit Gq_Dialog(QWidget* parent = nullptr, Gq_Settings* settings = nullptr, const char* name = nullptr,
                       bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_Dialog() override;

    // An F1 shortcut of the widget's window that calls the slot (given with SLOT()) of the widget; the id is
    // accepted for older callers and not used.
    static QShortcut* createF1HelpAccel(QWidget* widget, const char* slot, int id, bool enabled);

    void setSettings(Gq_Settings* settings);

    QPushButton* getOkButton() const;
    QPushButton* getCancelButton() const;
    QPushButton* getHelpButton() const;

    // False without a Help button or while the dialog is not shown.
    virtual bool isHelpButtonVisible() const;
    // Shows or hides the Help button and enables or disables F1 help with it.
    virtual void setHelpButtonVisibility(bool visible);
    bool isF1HelpEnabled() const;

    void setHelpFileName(const QString& fileName);
    void setHelpTopic(const QString& topic);
    void setHelpFileNameAndTopic(const QString& fileName, const QString& topic);
    // The file set, else the application's help file.
    QString getHelpFileName() const;
    // The topic set, else the class name (empty for Gq_Dialog itself).
    QString getHelpTopic() const;

    // Installs the layout only while the dialog has none, so that a layout made by createLayout() stays; the
    // same call as QWidget::setLayout() apart from that, and silent when a layout exists.
    void setLayout(QLayout* layout);

    bool saveAndRestorePlacement() const;
    void setSaveAndRestorePlacementFlag(bool enable);

    virtual QString getCaption() const;
    virtual void setCaption(const QString& caption);

    QObject* qObject();

public Q_SLOTS:
    // Shows the dialog's help topic through the help manager, when there is one.
    virtual void help();
    void disableF1Help();
    void enableF1Help();

protected:
    // The previous button is unwired; the new one (may be null) is wired and given its standard text.
    void setOkButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    void setHelpButton(QPushButton* button);

    // Returns the dialog's layout when it has one, ignoring the arguments. Otherwise makes a layout of the type
    // (any other value gives HBox) without margins, with the size constraint, installs and returns it. Qt 6
    // layouts do not add child widgets by themselves: autoAdd is accepted for older callers and not used, so
    // add the widgets to the layout explicitly.
    QLayout* createLayout(bool autoAdd, QLayout::SizeConstraint constraint, LayoutType type);
    QLayout* getLayout() const;

    virtual bool saveWidgetPlacement();
    virtual bool restoreWidgetPlacement();
    // The store set, else the application's store; null without either.
    virtual Gq_Settings* getSettings() const;
    // "Settings/<class name>Placement"; empty for Gq_Dialog itself.
    virtual QString getWidgetPlacementKey() const;

    // Both run the placement functions while the save-and-restore flag is set, and always return true.
    bool saveWidgetState() override;
    bool restoreWidgetState() override;

    void showEvent(QShowEvent* event) override;
    // Saves the dialog's state whether it is accepted or rejected.
    void done(int result) override;

private:
    std::unique_ptr<Gq_DialogPrivate> d;
};
