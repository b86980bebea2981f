// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_TextEditInsertModeStatusPane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace {

// The editors the pane follows: Qt's rich-text and plain-text editors.
bool isTextEditor(const QObject* object)
{
    // qobject_cast also matches subclasses of either editor.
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
    // An object that is neither editor counts as read-only, so the pane is hidden for it and
    // Insert toggles nothing.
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
    return event->key() == Qt::Key_Insert && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The living panes, oldest first: the oldest one toggles the editor, so that one press toggles once.
std::vector<Gq_TextEditInsertModeStatusPane*>& livingPanes()
{
    // One list shared by every pane in the program, built on first use.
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
    : Gq_KeyboardStateStatusPane(Gq_KeyboardMonitor::NoState, getStandardOnText(), Normal, getStandardOffText(), Normal,
                                 parent, name)
    , d(new Gq_TextEditInsertModeStatusPanePrivate)
{
    // Appending at construction keeps the list oldest first, and the destructor removes the pane
    // again, so front() is the oldest living pane.
    livingPanes().push_back(this);
    // Focus changes come from the application's signal and key presses from a filter on the followed editor
    // alone, rather than from a filter on every event of the program.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication there is no focusChanged signal, so the pane never follows an editor
    // and stays hidden.
    if (!app)
        return;
    connect(app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus leaving the followed editor drops it, even when the new focus widget is not an
        // editor.
        if (old && old == d->editor)
            disconnectTextEdit();
        if (now && isTextEditor(now)) {
            // Letting go of the old editor first means at most one editor carries this pane's
            // filter and destroyed connection.
            disconnectTextEdit();
            connectTextEdit(now);
        }
        // Refreshed on every focus change, because whether the pane is shown depends on the editor
        // having focus.
        requestUpdate();
    });
}

Gq_TextEditInsertModeStatusPane::~Gq_TextEditInsertModeStatusPane()
{
    auto& panes = livingPanes();
    panes.erase(std::remove(panes.begin(), panes.end(), this), panes.end());
    // Removes the filter from the followed editor, so the editor stops calling into a destroyed
    // pane.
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
    // Only the followed editor's events pass here.
    if (event->type() == QEvent::KeyPress && watched == d->editor && isInsertPress(static_cast<QKeyEvent*>(event))) {
        // Only the oldest pane toggles, so several panes following one editor toggle it once per
        // press; read-only editors are left as they are, and every pane still refreshes.
        if (livingPanes().front() == this && !isReadOnly(d->editor))
            setOverwriting(d->editor, !isOverwriting(d->editor));
        requestUpdate();
    }
    // The return value comes from the base class's filter; this filter never stops the event
    // itself.
    return Gq_KeyboardStateStatusPane::eventFilter(watched, event);
}

bool Gq_TextEditInsertModeStatusPane::isStateEnabled() const
{
    // No editor, or an editor in insert mode, reports the state as enabled; overwrite mode reports
    // it as disabled.
    return !d->editor || !isOverwriting(d->editor);
}

void Gq_TextEditInsertModeStatusPane::updateContents(const QString& text, Policy policy)
{
    // Shown only while the followed editor has focus, accepts input and sits in the pane's own
    // window; otherwise Hidden replaces the caller's policy.
    const bool shown = d->editor && d->editor->hasFocus() && !isReadOnly(d->editor) && d->editor->window() == window();
    updateContentsHelper(this, text, shown ? policy : Hidden, getTextColor());
}

void Gq_TextEditInsertModeStatusPane::onTextEditDestroyed()
{
    // The editor is already being destroyed, so its filter is not removed; resetting the
    // connection lets disconnectTextEdit() skip it.
    d->editor = nullptr;
    d->editorDestroyed = {};
}

void Gq_TextEditInsertModeStatusPane::connectTextEdit(QWidget* editor)
{
    d->editor = editor;
    // The connection is kept so that disconnectTextEdit() can break it when the pane stops
    // following this editor.
    d->editorDestroyed = connect(editor, &QObject::destroyed, this,
                                 &Gq_TextEditInsertModeStatusPane::onTextEditDestroyed);
    editor->installEventFilter(this);
}

void Gq_TextEditInsertModeStatusPane::disconnectTextEdit()
{
    // A QMetaObject::Connection tests true only while it is valid, so a connection already reset
    // is not disconnected again.
    if (d->editorDestroyed)
        disconnect(d->editorDestroyed);
    if (d->editor)
        d->editor->removeEventFilter(this);
    d->editor = nullptr;
}
