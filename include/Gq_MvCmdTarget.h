// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvCmdWidget.h"

#include <QString>

#include <memory>

class QObject;
class Gq_MvCmdRequest;
class Gq_MvCmdTarget;
class Gq_MvCmdTargetPrivate;

/**
 * @brief Mix-in that maps command identities to Qt slots of its object and answers command requests.
 *
 * Every object of the document/view framework that can act on commands (application, factory, model, view,
 * frames) mixes this in. In defineCmdTargets() a class names, per command, a handler slot that carries it out,
 * an updater slot that fills a Gq_MvCmdWidget, and status-line and tool-tip texts. Slots are looked up once, by
 * their normalized signature on the object's meta-object, and called by index afterwards; a slot that does not
 * exist defines nothing, which is how a derived class leaves a command to the next target of the chain.
 *
 * | Kind    | Accepted slot signatures                           |
 * |---------|----------------------------------------------------|
 * | handler | `onX()` or `onX(int)` (receives the identity)      |
 * | updater | `onUpdateX()` or `onUpdateX(Gq_MvCmdWidget*)`      |
 *
 * A slot of any other signature counts as missing: calling it with the wrong argument would be undefined. A
 * class without Q_OBJECT has no slots of its own in the meta-object, so its definitions find nothing; the
 * category "gq.docview" says so at debug level.
 *
 * Requests travel as Gq_MvCmdRequest along a chain: each class overrides onCmdRequest() to try its own table
 * and then the next link (view, model, factory, frame, application). The first target that answers ends the
 * walk.
 *
 * @code
 * class MyModel : public Gq_MvModel
 * {
 *     Q_OBJECT
 * protected:
 *     void defineCmdTargets() override
 *     {
 *         Gq_MvModel::defineCmdTargets();
 *         defineCmdHandler("edit-undo", SLOT(onEditUndoCmd()), __FILE__);
 *         defineCmdUpdater("edit-undo", SLOT(onUpdateEditUndoCmd(Gq_MvCmdWidget*)), __FILE__);
 *     }
 * protected Q_SLOTS:
 *     void onEditUndoCmd();
 *     void onUpdateEditUndoCmd(Gq_MvCmdWidget* widget);
 * };
 * @endcode
 *
 * Posted commands (postDoCmdRequest()) run from the event loop, never inside the handler that posted them, and
 * are dropped when their object is destroyed first. Each QObject class that mixes this in declares the
 * protected slot `onPostedDoCmdRequest(int)` and implements it as processDoCmdRequest().
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvCmdTarget
{
public:
    /**
     * @brief Answers a request from this target's own tables.
     * @return true when this target answered; classes override it to try the next links of their chain.
     */
    virtual bool onCmdRequest(Gq_MvCmdRequest* request);
    /** @brief Carries the named command out later, from the event loop; nothing without a target object. */
    virtual void postDoCmdRequest(const char* name);
    /** @brief Carries the named command out now, down this target's chain. @return whether a handler ran. */
    virtual bool sendDoCmdRequest(const char* name);

    /** @return the slot index of the command's handler, or −1. */
    int getCmdHandlerSlotId(int cmdId) const;
    /** @return the slot index of the command's updater, or −1. */
    int getCmdUpdaterSlotId(int cmdId) const;
    /** @brief Whether this target's own table has a handler for the command; the chain is not asked. */
    bool hasCmdHandler(int cmdId) const;
    /** @brief Whether this target's own table has an updater for the command; the chain is not asked. */
    bool hasCmdUpdater(int cmdId) const;
    /** @return the slot index of a signature ("1onFileNewCmd()" or "onFileNewCmd()") on the target object, or −1. */
    int getSlotId(const char* slot);

    /**
     * @brief The texts of a standard command, looked up by name.
     * @return true for a standard command; false, with every output empty and hasIcon false, for any other name.
     * @note An empty iconName with hasIcon set means the command's own icon name.
     */
    static bool commonCmdProperties(const char* name, QString& menuText, QString& statusLineText, QString& toolTipText,
                                    QString& accelText, bool& hasIcon, QString& iconName);

    /** @name Names of the standard commands */
    ///@{
    /**
     * @brief The fixed name of one of the library's standard commands ("file-new", "edit-undo", ...).
     *
     * Pass it to defineCmdHandler(), defineCmdUpdater(), sendDoCmdRequest() or commonCmdProperties(). The string
     * is static and never null.
     */
    static const char* fileNewName();
    static const char* fileOpenName();
    static const char* fileCloseName();
    static const char* fileSaveName();
    static const char* fileSaveAsName();
    static const char* fileSaveAllName();
    static const char* filePrintName();
    static const char* filePrintPreviewName();
    static const char* filePrintSetupName();
    static const char* fileMRUName(); ///< static name of the recent-file list entry, replaced by the files
    static const char* fileRecentFilesName(); ///< static prefix of the numbered recent-file commands, 1 to 16
    static const char* fileExitName();
    static const char* editUndoName();
    static const char* editRedoName();
    static const char* editCutName();
    static const char* editCopyName();
    static const char* editPasteName();
    static const char* editDeleteName();
    static const char* editSelectAllName();
    static const char* editUnselectAllName();
    static const char* editFindName();
    static const char* editFindNextName();
    static const char* editObjectPropertiesName();
    static const char* editPreferencesName();
    static const char* viewToolBarName();
    static const char* viewToolBarListName(); ///< static prefix of the numbered tool-bar list commands, 1 to 16
    static const char* viewToolBarLargeIconsName();
    static const char* viewStatusBarName();
    static const char* viewShowRelatedTabsName();
    static const char* viewRefreshName();
    static const char* viewZoomFullName();
    static const char* viewZoomOutName();
    static const char* viewZoomInName();
    static const char* viewZoomToBoxName();
    static const char* viewZoomToSelectedName();
    static const char* viewPanLeftName();
    static const char* viewPanRightName();
    static const char* viewPanUpName();
    static const char* viewPanDownName();
    static const char* viewPanToLeftSideName();
    static const char* viewPanToRightSideName();
    static const char* viewPanToTopName();
    static const char* viewPanToBottomName();
    static const char* viewLayoutHorizontallyName();
    static const char* viewLayoutVerticallyName();
    static const char* viewRestoreDefaultLayoutName();
    static const char* windowNewName();
    static const char* windowCloseName();
    static const char* windowCloseOthersName();
    static const char* windowCloseAllName();
    static const char* windowNextName();
    static const char* windowPreviousName();
    static const char* windowMaximizeName();
    static const char* windowMinimizeAllName();
    static const char* windowCascadeName();
    static const char* windowTileHorizontallyName();
    static const char* windowTileVerticallyName();
    static const char* windowArrangeMinimizedWindowsName();
    static const char* windowListName();
    static const char* windowListWindowName(); ///< static prefix of the numbered window-list commands, 1 to 9
    static const char* windowFloatingName();
    static const char* windowDockingName();
    static const char* helpWhatIsThisName();
    static const char* helpHelpTopicsName();
    static const char* helpOnlineDocumentationName();
    static const char* helpSupportHomeName();
    static const char* helpAppNotesHomeName();
    static const char* helpUserForumName();
    static const char* helpOpenSupportCaseName();
    static const char* helpTelvarHomePageName();
    static const char* helpAboutName();
    ///@}

protected:
    Gq_MvCmdTarget();
    virtual ~Gq_MvCmdTarget();

    /** @brief Calls the command's handler slot with the identity. @return false when there is none. */
    virtual bool handleCmd(int cmdId);
    /** @brief Calls the updater slot of the widget's command with the widget. @return false when there is none. */
    virtual bool updateCmdWidget(Gq_MvCmdWidget* cmdWidget);
    /** @brief Copies out the texts defined for the command. @return false when none are. */
    virtual bool getCmdStatusLineAndToolTipText(int cmdId, QString& statusLineText, QString& toolTipText);
    /** @brief Help file name and topic of the command; the default has none and returns false. */
    virtual bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic);
    /** @brief The object whose slots are named in the definitions. */
    virtual QObject* getTargetObject() = 0;
    /** @brief Defines this class's commands; called from the owner's deferred initialize(). */
    virtual void defineCmdTargets();
    /** @brief Sends a DoRequest for the identity down onCmdRequest(). @return whether a handler ran. */
    virtual bool processDoCmdRequest(int cmdId);

    /**
     * @brief Names the handler slot of a command.
     * @param name command name; an unknown name is defined with the command manager on the spot
     * @param slot signature, with or without the SLOT() code digit: "1onFileNewCmd()"
     * @param sourceFile the defining source, for bookkeeping; may be null
     */
    void defineCmdHandler(const char* name, const char* slot, const char* sourceFile = nullptr);
    /** @brief Names the updater slot of a command; arguments as for defineCmdHandler(). */
    void defineCmdUpdater(const char* name, const char* slot, const char* sourceFile = nullptr);
    /** @brief Gives the command status-line and tool-tip texts for this target. */
    void defineCmdStatusLineAndToolTipText(const char* name, const QString& statusLineText, const QString& toolTipText,
                                           const char* sourceFile = nullptr);
    /** @brief defineCmdHandler() for prefix + n, n from first to last inclusive; nothing when first > last. */
    void defineCmdHandlerRange(const char* prefix, int first, int last, const char* slot,
                               const char* sourceFile = nullptr);
    /** @brief defineCmdUpdater() for prefix + n, n from first to last inclusive; nothing when first > last. */
    void defineCmdUpdaterRange(const char* prefix, int first, int last, const char* slot,
                               const char* sourceFile = nullptr);
    /** @brief Reports a definition whose slot is missing, at debug level of "gq.docview". */
    void issueMissingSlotError(const char* slot, const char* className);

private:
    Q_DISABLE_COPY(Gq_MvCmdTarget)
    friend class Gq_MvCmdTargetPrivate;
    std::unique_ptr<Gq_MvCmdTargetPrivate> const d;
};
