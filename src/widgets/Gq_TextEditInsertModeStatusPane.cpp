// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_TextEditInsertModeStatusPane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace {

// The editors the pane follows: Qt's rich-text and plain-text editors.
bool isTextEditor(const QObject* object)
{
    return qobject_cast<const QTextEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object);
}

bool isOverwriting(const QWidget* editor)
{
    if (const auto* rich = qobject_cast<const QTextEdit*>(editor))
        return rich->overwriteMode();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(editor))
        return plain->overwriteMode();
    return false;
}

bool isReadOnly(const QWidget* editor)
{
    if (const auto* rich = qobject_cast<const QTextEdit*>(editor))
        return rich->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(editor))
        return plain->isReadOnly();
    return true;
}

void setOverwriting(QWidget* editor, bool overwrite)
{
    if (auto* rich = qobject_cast<QTextEdit*>(editor))
        rich->setOverwriteMode(overwrite);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        plain->setOverwriteMode(overwrite);
}

// A plain press of Insert; keypad Insert counts too.
bool isInsertPress(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Insert && !event->isAutoRepeat() &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The living panes, oldest first: the oldest one toggles the editor, so that one press toggles once.
std::vector<Gq_TextEditInsertModeStatusPane*>& livingPanes()
{
    static std::vector<Gq_TextEditInsertModeStatusPane*> panes;
    return panes;
}

} // namespace

class Gq_TextEditInsertModeStatusPanePrivate
{
public:
    QWidget* editor = nullptr;
    QMetaObject::Connection editorDestroyed;
};

Gq_TextEditInsertModeStatusPane::Gq_TextEditInsertModeStatusPane(QWidget* parent, const char* name)
    : Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::NoState, getStandardOnText(), Normal, getStandardOffText(),
                                 Normal, parent, name)
    , d(new Gq_TextEditInsertModeStatusPanePrivate)
{
    livingPanes().push_back(this);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Gq_TextEditInsertModeStatusPane::~Gq_TextEditInsertModeStatusPane()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    auto& panes = livingPanes();
    panes.erase(std::remove(panes.begin(), panes.end(), this), panes.end());
    disconnectTextEdit();
}

QString Gq_TextEditInsertModeStatusPane::getStandardOnText()
{
    return tr("INS");
}

QString Gq_TextEditInsertModeStatusPane::getStandardOffText()
{
    return tr("OVR");
}

QString Gq_TextEditInsertModeStatusPane::getStandardToolTip()
{
    return tr("Insert Mode");
}

QWidget* Gq_TextEditInsertModeStatusPane::getTextEdit() const
{
    return d->editor;
}

bool Gq_TextEditInsertModeStatusPane::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the type decides before anything else is looked at.
    switch (event->type()) {
    case QEvent::FocusIn:
        if (isTextEditor(watched)) {
            disconnectTextEdit();
            connectTextEdit(static_cast<QWidget*>(watched));
            requestUpdate();
        }
        break;
    case QEvent::FocusOut:
        if (watched == d->editor)
            disconnectTextEdit();
        requestUpdate();
        break;
    case QEvent::KeyPress:
        if (watched == d->editor && isInsertPress(static_cast<QKeyEvent*>(event))) {
            if (livingPanes().front() == this && !isReadOnly(d->editor))
                setOverwriting(d->editor, !isOverwriting(d->editor));
            requestUpdate();
        }
        break;
    default:
        break;
    }
    return Gq_KeyboardStateStatusPane::eventFilter(watched, event);
}

bool Gq_TextEditInsertModeStatusPane::isStateEnabled() const
{
    return !d->editor || !isOverwriting(d->editor);
}

void Gq_TextEditInsertModeStatusPane::updateContents(const QString& text, Policy policy)
{
    const bool shown = d->editor && d->editor->hasFocus() && !isReadOnly(d->editor) && d->editor->window() == window();
    updateContentsHelper(this, text, shown ? policy : Hidden, getTextColor());
}

void Gq_TextEditInsertModeStatusPane::onTextEditDestroyed()
{
    d->editor = nullptr;
    d->editorDestroyed = {};
}

void Gq_TextEditInsertModeStatusPane::connectTextEdit(QWidget* editor)
{
    d->editor = editor;
    d->editorDestroyed =
        connect(editor, &QObject::destroyed, this, &Gq_TextEditInsertModeStatusPane::onTextEditDestroyed);
}

void Gq_TextEditInsertModeStatusPane::disconnectTextEdit()
{
    if (d->editorDestroyed)
        disconnect(d->editorDestroyed);
    d->editor = nullptr;
}
