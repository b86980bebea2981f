// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MainFrame.h"
#include "Gq_MvCmdTarget.h"
#include "Gq_MvModifiedFileChoice.h"

#include <QList>

#include <memory>

class QMdiArea;
class QMenu;
class Gq_MenuData;
class Gq_MvDataCollector;
class Gq_MvMainFramePrivate;
class Gq_MvMdiViewFrame;
class Gq_MvTabBar;
class Gq_MvWorkspace;

/**
 * @brief The main window of a document program: an MDI workspace with a tab bar of its document windows.
 *
 * The frame is the top of the command chain: the active document window (view, model, factory, frame), the tab
 * bar, the frame's own commands, the application. It updates every connected popup menu before it shows and
 * every tool-bar button on each idle pass, swaps the menu bar to the active document's menus (or the default
 * ones), and carries out the Window and View commands: new window, close, close others, close all, next,
 * previous, maximize, minimize all, cascade, tile, the window list with its chooser, tool-bar list, status bar,
 * large icons and the dock layouts.
 *
 * Close all, close others, exit and the frame's own close ask once, in one list, which modified documents to save
 * (one document: its own Yes/No/Cancel question). Documents the user chose not to save are marked unmodified
 * while their windows close; if a window refuses or the operation stops, they are marked modified again.
 * Closing the frame also closes the floating document windows, each through its own check.
 *
 * @code
 * int main(int argc, char** argv)
 * {
 *     Gq_Application::setCmdArgs(argc, argv);
 *     MyApp app(argc, argv);                  // a Gq_MvApplication
 *     TextFactory texts;
 *     app.addFactory(&texts);
 *     Gq_MvMainFrame frame;                   // its workspace receives the document windows
 *     return Gq_Application::startup(&frame);
 * }
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvMainFrame
    : public Gq_MainFrame
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvMainFrame)

public:
    /**
     * @param shouldMaximizeFirstMdiWindow show the first document window maximized
     * @param parent parent widget, normally none
     * @param name object name
     * @param flags window flags
     */
    explicit Gq_MvMainFrame(bool shouldMaximizeFirstMdiWindow = true, QWidget* parent = nullptr,
                            const char* name = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Gq_MvMainFrame() override;

    /** @brief The first document main frame built, while it lives. */
    static Gq_MvMainFrame* getInstance();
    /** @brief Asks for an idle pass, which updates the tool bars. */
    static void requestCmdWidgetUpdate();

    QMdiArea* getMdiWorkspace() const;
    Gq_MvWorkspace* getWorkspace() const;
    Gq_MvTabBar* getTabBar() const;
    /** @brief The workspace's current window when it is a document window, else null. */
    Gq_MvMdiViewFrame* getActiveMdiViewFrame() const;
    /** @brief The document windows, in stacking order (topmost last). */
    QList<Gq_MvMdiViewFrame*> getMdiViewFrames() const;
    /** @brief The number of tabs. */
    int getMdiViewFrameCount() const;
    void addMdiViewFrameToTabBar(Gq_MvMdiViewFrame* frame, bool select);
    /** @brief Takes back the generated entries last put into the menu (and its sub-menus). */
    void removeMenuReplacements(QMenu* menu);
    bool isClosing() const;
    void setClosingFlag(bool closing);
    /** @brief True when the last close of the frame was refused (by the user or a window). */
    bool lastCloseWasRefused() const;
    bool shouldMaximizeFirstMdiWindow() const;
    void setShouldMaximizeFirstMdiWindowFlag(bool maximize);
    /** @brief Whether some target of the frame's chain has a handler for the command. */
    bool hasHandlerInChain(int cmdId);

    /** @brief The active document window's chain, the tab bar, the frame's own table, the application. */
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

    /** @brief The settings entry "Gq/ToolBarVisible-<label>", true by default. */
    virtual bool getToolBarUserSetting(const QString& label);

public Q_SLOTS:
    virtual void setToolBarUserSetting(const QString& label, bool visible);
    /** @brief Writes every tool bar's visibility under its caption. */
    virtual void saveToolBarVisibility();
    virtual void onUpdateViewToolBarList(Gq_MvCmdWidget* cmdWidget);
    virtual void onViewToolBarSelected(int cmdId);
    virtual void onUpdateViewToolBarLargeIcons(Gq_MvCmdWidget* cmdWidget);
    virtual void onViewToolBarLargeIcons();
    virtual void onViewStatusBarCmd();
    virtual void onUpdateViewStatusBarCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onViewLayoutHorizontallyCmd();
    virtual void onUpdateViewLayoutHorizontallyCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onViewLayoutVerticallyCmd();
    virtual void onUpdateViewLayoutVerticallyCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowNewCmd();
    virtual void onUpdateWindowNewCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowCloseCmd();
    virtual void onUpdateWindowCloseCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowCloseOthersCmd();
    virtual void onUpdateWindowCloseOthersCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowCloseAllCmd();
    virtual void onUpdateWindowCloseAllCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowNextCmd();
    virtual void onUpdateWindowNextCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowPreviousCmd();
    virtual void onUpdateWindowPreviousCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowMaximizeCmd();
    virtual void onUpdateWindowMaximizeCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowMinimizeAllCmd();
    virtual void onUpdateWindowMinimizeAllCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowCascadeCmd();
    virtual void onUpdateWindowCascadeCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Stacks the windows top to bottom at a shared height (at least what each needs). */
    virtual void onWindowTileHorizontallyCmd();
    virtual void onUpdateWindowTileHorizontallyCmd(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowTileVerticallyCmd();
    virtual void onUpdateWindowList(Gq_MvCmdWidget* cmdWidget);
    virtual void onWindowNameSelected(int cmdId);
    virtual void onWindowMoreWindows();
    virtual void onUpdateWindowTileVerticallyCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Updates the frame's tool-bar buttons from the command chain; runs on every idle pass. */
    virtual void updateCmdWidgets();

protected:
    virtual void initializeMenuBar();
    virtual void initializeToolBars();
    virtual void initializeStatusBar();
    /** @brief Sets the menus shown while no document window (or one without menus) is active; not owned. */
    virtual void setDefaultMenuData(Gq_MenuData* menuData);
    virtual Gq_MenuData* getDefaultMenuData();
    /** @brief Made on first need by getDefaultMenuData(); empty by default, owned by the frame. */
    virtual Gq_MenuData* createDefaultMenuData();
    /** @brief Puts the menus into the menu bar; null or empty data gives a File menu with Exit. */
    virtual void setMenuBarContents(Gq_MenuData* menuData);
    virtual bool shouldMaximizeMdiWindow();
    virtual void doCloseAllWindowsActions();
    virtual void doCloseOthersActions();
    /** @brief The modified documents that closing the windows would close (close all; see closeOthers). */
    virtual void getModifiedFileData(Gq_MvDataCollector& collector);
    virtual Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector);
    virtual bool doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice);
    /** @return false when a window refused to close. */
    virtual bool doCloseAllWindowsPrimitive();
    /** @return false when a window refused to close. */
    virtual bool doCloseOthersWindowsPrimitive();

protected Q_SLOTS:
    virtual bool showDockMenu(const QPoint& globalPos);
    virtual void onMdiWindowAdded(QWidget* window);
    virtual void onMdiWindowActivated(QWidget* window);
    virtual void onPopupMenuAboutToShow(QMenu* menu);
    virtual void onCmdStatusLineAndToolTipTextRequested(int cmdId);
    virtual void onCmdHelpFileNameAndTopicRequested(int cmdId);
    virtual void onShowStatusLineHelp(const QString& text);
    virtual void onClearStatusLineHelp();
    virtual void onCmdActivated(int cmdId);
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    void initialize() override;
    void closeEvent(QCloseEvent* event) override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

    void defineCmdTargets() override;

private:
    bool isFrameActive() const;
    void collectModifiedFileData(Gq_MvDataCollector& collector, const Gq_MvMdiViewFrame* except);
    bool closeWindowsExcept(const Gq_MvMdiViewFrame* keep);
    bool closeFloatingFrames();
    void restoreUnsavedModifications();
    std::unique_ptr<Gq_MvMainFramePrivate> const d;
};
