// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_WidgetState.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class Gq_MainFramePrivate;
class Gq_Settings;

/**
 * The top-level window of a program. On its first show it runs the deferred initialization of the application
 * and of itself, restores its tool-bar layout and then its placement from the application's settings, and tells
 * the application (aboutToShowFirstTime, then justShownFirstTime from the event loop); every close attempt saves
 * layout and placement again. It switches its tool bars between small (16) and large (24 pixel) icons, kept
 * under "Settings/LargeToolBarIcon", and gives F1 context help.
 *
 * The window layout text is "Gq1:" followed by the window's saved state in base64 and one record
 * "[name,visible]" per tool bar and dock window (names percent-encoded). Tool bars and dock windows need unique
 * object names for their layout to be kept; a text that does not fit the window's bars is ignored whole.
 *
 * Settings: placement under "Settings/MainFramePlacement", layout under "Settings/ToolBarControlBarLayout", icon
 * size under "Settings/LargeToolBarIcon", all in the application's store.
 *
 * A program derives its frame, builds its bars in the constructor (with object names) and defines its commands
 * and menus in initialize():
 * @code
 * class MyFrame : public Gq_MainFrame
 * {
 *     Q_OBJECT
 *
 * public:
 *     MyFrame()
 *     {
 *         QToolBar* bar = addToolBar(tr("File"));
 *         bar->setObjectName(QStringLiteral("FileToolBar"));   // the name keys the bar's saved layout
 *     }
 *
 * protected:
 *     void initialize() override
 *     {
 *         Gq_MainFrame::initialize();
 *         Gq_CmdManager* commands = Gq_CmdManager::getInstance();
 *         QMenu* file = menuBar()->addMenu(tr("&File"));
 *         commands->insertCmd(file, "file-open");
 *         commands->insertCmd(file, "file-exit");
 *         commands->insertCmd(findChild<QToolBar*>(QStringLiteral("FileToolBar")), "file-open");
 *     }
 * };
 * @endcode
 *
 * @note GUI thread only. The first frame made is the instance; the program owns the frame (normally on the stack
 * of main(), handed to Gq_Application::startup()).
 */
class GQ_EXPORT Gq_MainFrame
    : public QMainWindow
    , public Gq_WidgetState
    , public Gq_Initializable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MainFrame)
    Q_PROPERTY(bool usesBigPixmaps READ usesBigPixmaps WRITE setUsesBigPixmaps NOTIFY pixmapSizeChanged)
    Q_PROPERTY(bool usesTextLabel READ usesTextLabel WRITE setUsesTextLabel NOTIFY usesTextLabelChanged)

public:
    /** A null name gives "Gq_MainFrame". */
    explicit Gq_MainFrame(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Gq_MainFrame() override;

    /** The first frame constructed, while it exists. */
    static Gq_MainFrame* getInstance();

    /** The application's settings store; null without an application object. */
    virtual Gq_Settings* getSettings() const;
    /** The layout text set by setCurrentLayoutAsDefault(); empty until then. */
    virtual QString getDefaultWindowLayout() const;
    /** The layout text of the window as it is now. */
    virtual QString getCurrentWindowLayout() const;
    /** The layout text stored in the settings; empty when none is. */
    virtual QString getSavedWindowLayout() const;
    /** The stored choice of large tool-bar icons; false when none is stored. */
    virtual bool getToolBarLargeIconsSetting() const;

    /** True while the tool bars show large (24 pixel) icons. */
    bool usesBigPixmaps() const;
    /** True while the tool buttons show their text under the icon. */
    bool usesTextLabel() const;

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** Turns the frame's F1 shortcut on (the default). */
    void enableF1Help();
    /** Turns the frame's F1 shortcut off, for programs that handle F1 themselves. */
    void disableF1Help();
    /** Help for the tool button under the mouse, else for the focus widget, else the application's help file. */
    virtual void onF1Help();
    /** Applies getDefaultWindowLayout(); nothing changes while no default has been set. */
    virtual void restoreDefaultLayout();
    /** Makes the current layout the one restoreDefaultLayout() returns to. */
    virtual void setCurrentLayoutAsDefault();
    /**
     * Applies a layout text; an empty text, or one that does not fit, changes nothing. A text whose saved state
     * is damaged (counts beyond the window's bars, unknown sections, truncated records) brings back the default
     * layout instead, when one was set.
     */
    virtual void setWindowLayout(const QString& layout);
    /** Stores the current layout with every bar recorded as visible; the argument is not used. */
    virtual void saveWindowLayout(QString layout);
    /** Stores the choice under "Settings/LargeToolBarIcon" and applies it. */
    void setUsesBigPixmaps(bool big);
    /** Shows the tool buttons' text under their icons, or icons only; not stored. */
    void setUsesTextLabel(bool textLabels);

Q_SIGNALS:
    /** The frame is about to be shown for the first time; the initializations have run, placement is next. */
    void aboutToShowFirstTime();
    /** Emitted from the event loop after the first show. */
    void justShownFirstTime();
    /** The tool bars changed between small and large icons. */
    void pixmapSizeChanged(bool big);
    /** The tool buttons started or stopped showing text labels. */
    void usesTextLabelChanged(bool textLabels);

protected:
    /** Saves the window layout and then the placement; false when the placement cannot be stored. */
    virtual bool saveWidgetPlacement();
    /** Restores the saved window layout and then the placement; false when no valid placement is stored. */
    virtual bool restoreWidgetPlacement();
    /** "Settings/MainFramePlacement". */
    virtual QString getWidgetPlacementKey() const;
    /** Override point for the frame's commands, run by initialize(); the default defines none. */
    virtual void defineCmds();
    /** Override point run after the frame accepted a close; the default does nothing. */
    virtual void finalize();

    /** @name Widget state */
    /** @{ */
    /** Both call the placement functions above. */
    bool saveWidgetState() override;
    bool restoreWidgetState() override;
    /** @} */
    /**
     * The frame's deferred set-up: applies the stored icon size and runs defineCmds(). Overrides call the base
     * first.
     */
    void initialize() override;
    /**
     * On the first show: initializes the application and the frame, emits aboutToShowFirstTime(), restores
     * layout and placement, and queues justShownFirstTime().
     */
    void showEvent(QShowEvent* event) override;
    /** Saves layout and placement on every close attempt, and runs finalize() once the close is accepted. */
    void closeEvent(QCloseEvent* event) override;

private:
    void applyBigPixmaps(bool big);

    std::unique_ptr<Gq_MainFramePrivate> d;
};
