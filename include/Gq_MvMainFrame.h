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

    /** @brief The workspace, as a QMdiArea. */
    QMdiArea* getMdiWorkspace() const;
    /** @brief The workspace. */
    Gq_MvWorkspace* getWorkspace() const;
    /** @brief The tab bar of the document windows. */
    Gq_MvTabBar* getTabBar() const;
    /** @brief The workspace's current window when it is a document window, else null. */
    Gq_MvMdiViewFrame* getActiveMdiViewFrame() const;
    /** @brief The document windows, in stacking order (topmost last). */
    QList<Gq_MvMdiViewFrame*> getMdiViewFrames() const;
    /** @brief The number of tabs. */
    int getMdiViewFrameCount() const;
    /** @brief Gives the frame a tab unless it has one. */
    void addMdiViewFrameToTabBar(Gq_MvMdiViewFrame* frame, bool select);
    /** @brief Takes back the generated entries last put into the menu (and its sub-menus). */
    void removeMenuReplacements(QMenu* menu);
    /** @brief True while the frame's close is in progress. */
    bool isClosing() const;
    /** @brief Sets the flag isClosing() reports. */
    void setClosingFlag(bool closing);
    /** @brief True when the last close of the frame was refused (by the user or a window). */
    bool lastCloseWasRefused() const;
    /** @brief Whether the first document window comes up maximized. */
    bool shouldMaximizeFirstMdiWindow() const;
    /** @brief Sets whether the first document window comes up maximized. */
    void setShouldMaximizeFirstMdiWindowFlag(bool maximize);
    /** @brief Whether some target of the frame's chain has a handler for the command. */
    bool hasHandlerInChain(int cmdId);

    /** @brief The active document window's chain, the tab bar, the frame's own table, the application. */
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

    /** @brief The settings entry "Gq/ToolBarVisible-<label>", true by default. */
    virtual bool getToolBarUserSetting(const QString& label);

public Q_SLOTS:
    /** @brief Writes "Gq/ToolBarVisible-<label>". */
    virtual void setToolBarUserSetting(const QString& label, bool visible);
    /** @brief Writes every tool bar's visibility under its caption. */
    virtual void saveToolBarVisibility();
    /** @brief Lists the tool bars (at most 16) in place of "view-toolbar-list", checked when visible. */
    virtual void onUpdateViewToolBarList(Gq_MvCmdWidget* cmdWidget);
    /** @brief Shows or hides the tool bar of the list entry and remembers it. */
    virtual void onViewToolBarSelected(int cmdId);
    /** @brief Checks "view-toolbar-large-icons" while large icons are used. */
    virtual void onUpdateViewToolBarLargeIcons(Gq_MvCmdWidget* cmdWidget);
    /** @brief Switches between large and small tool-bar icons. */
    virtual void onViewToolBarLargeIcons();
    /** @brief Shows a hidden status bar, hides a shown one. */
    virtual void onViewStatusBarCmd();
    /** @brief Checks "view-statusbar" while the status bar shows. */
    virtual void onUpdateViewStatusBarCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Puts the dock windows of the left and of the right area on one line each. */
    virtual void onViewLayoutHorizontallyCmd();
    /** @brief Enabled when the left or right area holds more than one dock window. */
    virtual void onUpdateViewLayoutHorizontallyCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Gives each dock window of the left and right areas a line of its own, at its width. */
    virtual void onViewLayoutVerticallyCmd();
    /** @brief Enabled when the left or right area holds more than one dock window. */
    virtual void onUpdateViewLayoutVerticallyCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-new". */
    virtual void onWindowNewCmd();
    /** @brief Enables "window-new" when it can act. */
    virtual void onUpdateWindowNewCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-close". */
    virtual void onWindowCloseCmd();
    /** @brief Enables "window-close" when it can act. */
    virtual void onUpdateWindowCloseCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-close-others". */
    virtual void onWindowCloseOthersCmd();
    /** @brief Enables "window-close-others" when it can act. */
    virtual void onUpdateWindowCloseOthersCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-close-all". */
    virtual void onWindowCloseAllCmd();
    /** @brief Enables "window-close-all" when it can act. */
    virtual void onUpdateWindowCloseAllCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-next". */
    virtual void onWindowNextCmd();
    /** @brief Enables "window-next" when it can act. */
    virtual void onUpdateWindowNextCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-previous". */
    virtual void onWindowPreviousCmd();
    /** @brief Enables "window-previous" when it can act. */
    virtual void onUpdateWindowPreviousCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-maximize". */
    virtual void onWindowMaximizeCmd();
    /** @brief Enables "window-maximize" when it can act. */
    virtual void onUpdateWindowMaximizeCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-minimize-all". */
    virtual void onWindowMinimizeAllCmd();
    /** @brief Enables "window-minimize-all" when it can act. */
    virtual void onUpdateWindowMinimizeAllCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-cascade". */
    virtual void onWindowCascadeCmd();
    /** @brief Enables "window-cascade" when it can act. */
    virtual void onUpdateWindowCascadeCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Stacks the windows top to bottom at a shared height (at least what each needs). */
    virtual void onWindowTileHorizontallyCmd();
    /** @brief Enables "window-tile-horizontally" when it can act. */
    virtual void onUpdateWindowTileHorizontallyCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Carries out "window-tile-vertically". */
    virtual void onWindowTileVerticallyCmd();
    /** @brief Lists the first nine windows in place of "window-list", then "&Windows..." when there are more. */
    virtual void onUpdateWindowList(Gq_MvCmdWidget* cmdWidget);
    /** @brief Activates the window of a window-list entry; past the list it does nothing. */
    virtual void onWindowNameSelected(int cmdId);
    /** @brief Lets the user choose any window in Gq_SelectWindowsDlg. */
    virtual void onWindowMoreWindows();
    /** @brief Enables "window-tile-vertically" when it can act. */
    virtual void onUpdateWindowTileVerticallyCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Updates the frame's tool-bar buttons from the command chain; runs on every idle pass. */
    virtual void updateCmdWidgets();

protected:
    /** @brief Fills the menu bar; called by initialize(). */
    virtual void initializeMenuBar();
    /** @brief Makes the tool bars; called by initialize(). */
    virtual void initializeToolBars();
    /** @brief Makes the status bar; called by initialize(). */
    virtual void initializeStatusBar();
    /** @brief Sets the menus shown while no document window (or one without menus) is active; not owned. */
    virtual void setDefaultMenuData(Gq_MenuData* menuData);
    /** @brief The menus shown without an active document; made on first need. */
    virtual Gq_MenuData* getDefaultMenuData();
    /** @brief Made on first need by getDefaultMenuData(); empty by default, owned by the frame. */
    virtual Gq_MenuData* createDefaultMenuData();
    /** @brief Puts the menus into the menu bar; null or empty data gives a File menu with Exit. */
    virtual void setMenuBarContents(Gq_MenuData* menuData);
    /** @brief Whether the top document window is maximized (the flag without windows). */
    virtual bool shouldMaximizeMdiWindow();
    /** @brief "window-close-all": asks once about the modified documents, then closes every document window. */
    virtual void doCloseAllWindowsActions();
    /** @brief "window-close-others": the same for every document window but the active one. */
    virtual void doCloseOthersActions();
    /** @brief The modified documents that closing the windows would close (close all; see closeOthers). */
    virtual void getModifiedFileData(Gq_MvDataCollector& collector);
    /** @brief Asks which modified documents to save, with this frame as parent. */
    virtual Gq_MvModifiedFileChoice getUsersModifiedFileChoice(Gq_MvDataCollector& collector);
    /** @brief Saves the chosen documents and marks the others unmodified. @return false when a save failed. */
    virtual bool doModifiedFileChoicePrimitive(const Gq_MvModifiedFileChoice& choice);
    /** @return false when a window refused to close. */
    virtual bool doCloseAllWindowsPrimitive();
    /** @return false when a window refused to close. */
    virtual bool doCloseOthersWindowsPrimitive();

protected Q_SLOTS:
    /** @brief Shows the menu of tool bars and dock windows at the point, then saves their visibility. @return false
     * without a menu. */
    virtual bool showDockMenu(const QPoint& globalPos);
    /** @brief Shows a new document window, maximized when it is the first and the flag says so. */
    virtual void onMdiWindowAdded(QWidget* window);
    /** @brief Puts the active document's menus (or the default ones) into the menu bar. */
    virtual void onMdiWindowActivated(QWidget* window);
    /** @brief Updates the menu's command entries down the frame's chain (see the class). */
    virtual void onPopupMenuAboutToShow(QMenu* menu);
    /** @brief Answers the command manager's text request down the frame's chain. */
    virtual void onCmdStatusLineAndToolTipTextRequested(int cmdId);
    /** @brief Answers the command manager's help request down the frame's chain. */
    virtual void onCmdHelpFileNameAndTopicRequested(int cmdId);
    /** @brief Shows the text in the status bar while the frame is active. */
    virtual void onShowStatusLineHelp(const QString& text);
    /** @brief Clears the status bar message while the frame is active. */
    virtual void onClearStatusLineHelp();
    /** @brief Carries out an activated command down the frame's chain while the frame is active. */
    virtual void onCmdActivated(int cmdId);
    /** @brief Carries out a command posted with postDoCmdRequest(). */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    void initialize() override;
    /** @brief Closes only when the documents shown agree (see the class). */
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
    void hideFloatedWindows();
    void activateFrame(Gq_MvMdiViewFrame* frame);
    std::unique_ptr<Gq_MvMainFramePrivate> const d;
};
