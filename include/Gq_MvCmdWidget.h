// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QString>

#include <memory>

class Gq_MenuManipulator;
class Gq_MvCmdWidgetPrivate;

/**
 * @brief The update record of one menu entry or tool button (not a widget itself).
 *
 * A frame initializes it for a command, sends it down the chain of command targets, and applies what the
 * targets put in it: enabled, checked, a new menu text, replacement entries, texts and help. It remembers
 * whether setEnabled(), setCheck() and setMenuText() were called, so that "the updater said nothing" and "the
 * updater disabled it" stay apart.
 *
 * @code
 * void MyModel::onUpdateEditUndoCmd(Gq_MvCmdWidget* widget)
 * {
 *     widget->setEnabled(m_undoStack.canUndo());
 *     widget->setMenuText(tr("&Undo %1").arg(m_undoStack.undoText()));
 * }
 * @endcode
 *
 * @note GUI thread only. Not copyable.
 */
class GQ_EXPORT Gq_MvCmdWidget
{
public:
    /** Identity 0 and an empty menu text. */
    Gq_MvCmdWidget();
    /** @brief A record ready for an update of the command; same as initialize(). */
    Gq_MvCmdWidget(int cmdId, const QString& menuText);
    ~Gq_MvCmdWidget();

    /**
     * @brief Starts a new update: sets identity and menu text, clears texts, enabled, checked and the
     * "was called" marks. The menu manipulator and the help file name and topic are kept.
     */
    void initialize(int cmdId, const QString& menuText);
    /** @brief The identity of the command being updated; 0 for a default-constructed record. */
    int getCmdId() const;

    /** @name Enabled state */
    ///@{
    /**
     * An updater calls setEnabled(); isEnabled() is false until it does, so the frame asks setEnabledWasCalled()
     * (or shouldBeEnabled()) before applying it.
     */
    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool setEnabledWasCalled() const;
    ///@}

    /** @name Checked state */
    ///@{
    /**
     * An updater calls setCheck() for a checkable entry; isChecked() is false until it does, and
     * setCheckWasCalled() tells whether the entry's check mark should be touched at all.
     */
    void setCheck(bool checked);
    bool isChecked() const;
    bool setCheckWasCalled() const;
    ///@}

    /** @brief Marks that some target of the chain has a handler; set when a HasHandlerRequest is answered. */
    void setHasHandlerTrue();
    /** @brief Whether a HasHandlerRequest found a handler since the last initialize(). */
    bool hasHandler() const;
    /** @return the enabled value when setEnabled() was called, else whether a handler was found. */
    bool shouldBeEnabled() const;

    /** @name Menu text */
    ///@{
    /**
     * setMenuText() replaces the text given to initialize(); getMenuText() returns whichever is current, and
     * setMenuTextWasCalled() tells whether an updater changed it, so an unchanged entry need not be rewritten.
     */
    void setMenuText(const QString& text);
    QString getMenuText() const;
    bool setMenuTextWasCalled() const;
    ///@}

    /**
     * @brief Replaces this widget's entry, in the menu being updated, by an entry with the given identity, text
     * and accelerator text; repeated calls add further entries in order.
     */
    void addMenuItemReplacement(int cmdId, const QString& text, const QString& accelText);
    /**
     * @brief The replacements collected by addMenuItemReplacement(), for the frame to apply to its menu.
     *
     * The reference stays valid as long as this record; initialize() does not clear it.
     */
    Gq_MenuManipulator& getMenuManipulatorRef();

    /** @name Status-line and tool-tip texts */
    ///@{
    /**
     * Filled by the target that answers a StatusLineAndToolTipTextRequest; empty until then and again after
     * initialize().
     */
    void setCmdStatusLineAndToolTipText(const QString& statusLineText, const QString& toolTipText);
    void getCmdStatusLineAndToolTipText(QString& statusLineText, QString& toolTipText) const;
    QString getCmdStatusLineText() const;
    QString getCmdToolTipText() const;
    ///@}

    /** @name Help file name and topic */
    ///@{
    /**
     * Filled by the target that answers a HelpFileNameAndTopicRequest; empty until then. Unlike the texts,
     * initialize() keeps them.
     */
    void setCmdHelpFileNameAndTopic(const QString& helpFileName, const QString& topic);
    void getCmdHelpFileNameAndTopic(QString& helpFileName, QString& topic) const;
    QString getCmdHelpFileName() const;
    QString getCmdHelpTopic() const;
    ///@}

private:
    Q_DISABLE_COPY(Gq_MvCmdWidget)
    std::unique_ptr<Gq_MvCmdWidgetPrivate> const d;
};
