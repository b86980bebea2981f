// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvViewFrame.h"

#include <memory>

class QMenu;
class Gq_MvCmdWidget;
class Gq_MvFloatingViewFramePrivate;
class Gq_MvMdiViewFrame;

/**
 * @brief A top-level window holding the content of a floated Gq_MvMdiViewFrame.
 *
 * Made by Gq_MvMdiViewFrame::releaseFromMainWindow(); moveToMainWindow() docks the content back and closes this
 * window. It has a menu bar of its own (a File menu with "file-close" unless getMenuData() is overridden), a tool
 * bar labelled "Tools" and a status bar; its menus and tool bar are updated down its own chain (active view,
 * own table, application), the tool bar on every idle pass, menus, texts and command activations only while it is
 * the active window.
 *
 * It does not keep the program running: the document main frame closes it when it closes itself, through its
 * close check. Closing it closes its Gq_MvMdiViewFrame too.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvFloatingViewFrame : public Gq_MvViewFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvFloatingViewFrame)

public:
    /**
     * @brief A floating frame for the MDI frame.
     * @param mdiFrame the frame whose content it will hold
     * @param name the object name
     */
    explicit Gq_MvFloatingViewFrame(Gq_MvMdiViewFrame* mdiFrame, const char* name = nullptr);
    ~Gq_MvFloatingViewFrame() override;

    /** @brief The MDI frame the content came from; null once docked back or gone. */
    Gq_MvMdiViewFrame* getMdiViewFrame() const;

    /**
     * @brief The frame's menus: a "&File" menu with "file-close", made once and owned by the frame.
     * @note An override owns and caches its menu data too: it is asked for on every initialization.
     */
    Gq_MenuData* getMenuData() override;

    /** @brief The active view's chain, the frame's own table, then the application. */
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

public Q_SLOTS:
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
    /** @brief Docks the content back into its MDI frame and closes this window; keeps it when that frame is gone. */
    virtual void moveToMainWindow();
    /** @brief Shows a hidden status bar, hides a shown one. */
    virtual void onViewStatusBarCmd();
    /** @brief Checks "view-statusbar" while the status bar shows. */
    virtual void onUpdateViewStatusBarCmd(Gq_MvCmdWidget* cmdWidget);
    /** @brief Updates the command widgets of the frame's tool bars (every idle pass, active or not). */
    virtual void updateCmdWidgets();
    /** @brief Large (true) or small tool-bar icons, following the main frame. */
    void setUsesBigPixmaps(bool big);

protected:
    /** @brief Fills the menu bar; called by initialize(). */
    virtual void initializeMenuBar();
    /** @brief Makes the tool bars; called by initialize(). */
    virtual void initializeToolBars();
    /** @brief Makes the status bar; called by initialize(). */
    virtual void initializeStatusBar();

    void initialize() override;
    /** @brief Closes only when the documents shown agree (see the class). */
    void closeEvent(QCloseEvent* event) override;
    QObject* getTargetObject() override;

private:
    std::unique_ptr<Gq_MvFloatingViewFramePrivate> const d;
};
