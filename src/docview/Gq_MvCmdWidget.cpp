// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvCmdWidget.h"

#include "Gq_MenuManipulator.h"

// Holds the answers that command targets give about one command: its enabled and checked states,
// menu text, status-line and tool-tip texts, help file and topic, and the menu replacements
// gathered in the embedded manipulator. Each setter also raises a matching flag, so a caller can
// tell a target's explicit answer from the default value, and shouldBeEnabled() uses that to fall
// back on whether a handler was reported. initialize() resets the per-command state so one
// instance can be reused from command to command, but it leaves the help fields and the
// manipulator as they were, so a reusing caller must clear the manipulator itself.
class Gq_MvCmdWidgetPrivate
{
public:
    int cmdId = 0;
    Gq_MenuManipulator menuManipulator;
    QString menuText;
    QString toolTipText;
    QString statusLineText;
    QString helpFileName;
    QString helpTopic;
    bool enabled = false;
    bool checked = false;
    // The four flags ending in Called and hasHandler are raised only by their setters, and only
    // initialize() lowers them again.
    bool setEnabledCalled = false;
    bool setCheckCalled = false;
    bool hasHandler = false;
    bool setMenuTextCalled = false;
};

Gq_MvCmdWidget::Gq_MvCmdWidget()
    : d(std::make_unique<Gq_MvCmdWidgetPrivate>())
{
}

Gq_MvCmdWidget::Gq_MvCmdWidget(int cmdId, const QString& menuText)
    : d(std::make_unique<Gq_MvCmdWidgetPrivate>())
{
    initialize(cmdId, menuText);
}

Gq_MvCmdWidget::~Gq_MvCmdWidget() = default;

void Gq_MvCmdWidget::initialize(int cmdId, const QString& menuText)
{
    d->cmdId = cmdId;
    d->menuText = menuText;
    // Help file name, help topic and the menu manipulator are not reset here and keep the previous
    // command's values.
    d->toolTipText = QString();
    d->statusLineText = QString();
    d->enabled = false;
    d->checked = false;
    d->setEnabledCalled = false;
    d->setCheckCalled = false;
    d->hasHandler = false;
    d->setMenuTextCalled = false;
}

int Gq_MvCmdWidget::getCmdId() const
{
    return d->cmdId;
}

void Gq_MvCmdWidget::setEnabled(bool enabled)
{
    d->enabled = enabled;
    d->setEnabledCalled = true;
}

bool Gq_MvCmdWidget::isEnabled() const
{
    return d->enabled;
}

bool Gq_MvCmdWidget::setEnabledWasCalled() const
{
    return d->setEnabledCalled;
}

void Gq_MvCmdWidget::setCheck(bool checked)
{
    d->checked = checked;
    d->setCheckCalled = true;
}

bool Gq_MvCmdWidget::isChecked() const
{
    return d->checked;
}

bool Gq_MvCmdWidget::setCheckWasCalled() const
{
    return d->setCheckCalled;
}

void Gq_MvCmdWidget::setHasHandlerTrue()
{
    d->hasHandler = true;
}

bool Gq_MvCmdWidget::hasHandler() const
{
    return d->hasHandler;
}

bool Gq_MvCmdWidget::shouldBeEnabled() const
{
    // An explicit setEnabled() wins, even with false; otherwise the command is enabled just when a
    // target reported a handler. E.g. with no setEnabled() and a handler, the result is true;
    // after setEnabled(false), it is false whatever hasHandler says.
    return d->setEnabledCalled ? d->enabled : d->hasHandler;
}

void Gq_MvCmdWidget::setMenuText(const QString& text)
{
    d->menuText = text;
    // The flag tells an explicit rename, even to the same or an empty text, apart from the text
    // initialize() stored.
    d->setMenuTextCalled = true;
}

QString Gq_MvCmdWidget::getMenuText() const
{
    return d->menuText;
}

bool Gq_MvCmdWidget::setMenuTextWasCalled() const
{
    return d->setMenuTextCalled;
}

void Gq_MvCmdWidget::addMenuItemReplacement(int cmdId, const QString& text, const QString& accelText)
{
    // Passes this widget's own command id ahead of the given one, with an empty icon.
    d->menuManipulator.addReplacement(d->cmdId, cmdId, text, accelText, QIcon());
}

Gq_MenuManipulator& Gq_MvCmdWidget::getMenuManipulatorRef()
{
    // A reference, so callers read, append from or clear the gathered replacements in place.
    return d->menuManipulator;
}

void Gq_MvCmdWidget::setCmdStatusLineAndToolTipText(const QString& statusLineText, const QString& toolTipText)
{
    d->statusLineText = statusLineText;
    d->toolTipText = toolTipText;
}

void Gq_MvCmdWidget::getCmdStatusLineAndToolTipText(QString& statusLineText, QString& toolTipText) const
{
    statusLineText = d->statusLineText;
    toolTipText = d->toolTipText;
}

QString Gq_MvCmdWidget::getCmdStatusLineText() const
{
    return d->statusLineText;
}

QString Gq_MvCmdWidget::getCmdToolTipText() const
{
    return d->toolTipText;
}

void Gq_MvCmdWidget::setCmdHelpFileNameAndTopic(const QString& helpFileName, const QString& topic)
{
    d->helpFileName = helpFileName;
    d->helpTopic = topic;
}

void Gq_MvCmdWidget::getCmdHelpFileNameAndTopic(QString& helpFileName, QString& topic) const
{
    helpFileName = d->helpFileName;
    topic = d->helpTopic;
}

QString Gq_MvCmdWidget::getCmdHelpFileName() const
{
    return d->helpFileName;
}

QString Gq_MvCmdWidget::getCmdHelpTopic() const
{
    return d->helpTopic;
}
