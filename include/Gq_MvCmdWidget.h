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
    Gq_MvCmdWidget(int cmdId, const QString& menuText);
    ~Gq_MvCmdWidget();

    /**
     * @brief Starts a new update: sets identity and menu text, clears texts, enabled, checked and the
     * "was called" marks. The menu manipulator and the help file name and topic are kept.
     */
    void initialize(int cmdId, const QString& menuText);
    int getCmdId() const;

    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool setEnabledWasCalled() const;

    void setCheck(bool checked);
    bool isChecked() const;
    bool setCheckWasCalled() const;

    void setHasHandlerTrue();
    bool hasHandler() const;
    /** @return the enabled value when setEnabled() was called, else whether a handler was found. */
    bool shouldBeEnabled() const;

    void setMenuText(const QString& text);
    QString getMenuText() const;
    bool setMenuTextWasCalled() const;

    /**
     * @brief Replaces this widget's entry, in the menu being updated, by an entry with the given identity, text
     * and accelerator text; repeated calls add further entries in order.
     */
    void addMenuItemReplacement(int cmdId, const QString& text, const QString& accelText);
    Gq_MenuManipulator& getMenuManipulatorRef();

    void setCmdStatusLineAndToolTipText(const QString& statusLineText, const QString& toolTipText);
    void getCmdStatusLineAndToolTipText(QString& statusLineText, QString& toolTipText) const;
    QString getCmdStatusLineText() const;
    QString getCmdToolTipText() const;

    void setCmdHelpFileNameAndTopic(const QString& helpFileName, const QString& topic);
    void getCmdHelpFileNameAndTopic(QString& helpFileName, QString& topic) const;
    QString getCmdHelpFileName() const;
    QString getCmdHelpTopic() const;

private:
    Q_DISABLE_COPY(Gq_MvCmdWidget)
    std::unique_ptr<Gq_MvCmdWidgetPrivate> const d;
};
