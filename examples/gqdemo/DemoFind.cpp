// SPDX-License-Identifier: BSD-3-Clause
#include "DemoFind.h"

#include <Gq_CmdManager.h>
#include <Gq_CommandPosterService.h>
#include <Gq_FindComboBox.h>
#include <Gq_FindReplaceDialog.h>
#include <Gq_FindSettings.h>
#include <Gq_SearchStringService.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

// The one find command name the demo defines itself; defineCmds() registers it and runCommand()
// recognises it.
const char* const DemoFind::replaceCmd = "demo-edit-replace";

namespace {

// What to look for, as the dialog or the stored options say.
struct Pattern
{
    QString text;
    bool matchCase = false;
    bool wholeWords = false;
    bool regexp = false;
};

// Regular expressions are not a flag here: nextMatch() picks the find overload, and expressionOf()
// carries the case option for that path.
QTextDocument::FindFlags flagsOf(const Pattern& pattern, bool up)
{
    QTextDocument::FindFlags flags;
    if (up)
        flags |= QTextDocument::FindBackward;
    if (pattern.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (pattern.wholeWords)
        flags |= QTextDocument::FindWholeWords;
    return flags;
}

// The pattern as a regular expression; whole words bound it by word edges.
QRegularExpression expressionOf(const Pattern& pattern)
{
    // The non-capturing group keeps an alternation bounded on both sides, e.g. "a|b" becomes
    // "\b(?:a|b)\b" rather than "\ba|b\b", and leaves the user's group numbers as they were, so \1
    // still names their first group.
    const QString text = pattern.wholeWords ? QStringLiteral("\\b(?:%1)\\b").arg(pattern.text) : pattern.text;
    return QRegularExpression(text,
                              pattern.matchCase ? QRegularExpression::NoPatternOption
                                                : QRegularExpression::CaseInsensitiveOption);
}

// The next match from the cursor on, as the document finds it; null when there is none.
QTextCursor nextMatch(const QTextDocument* document, const Pattern& pattern, const QTextCursor& from, bool up)
{
    // With a plain text, whole words come from FindWholeWords in flagsOf(); with an expression,
    // from the \b bounds of expressionOf().
    if (pattern.regexp)
        return document->find(expressionOf(pattern), from, flagsOf(pattern, up));
    return document->find(pattern.text, from, flagsOf(pattern, up));
}

// The non-empty matches that lie wholly between the two positions, in document order. An empty match (say of
// "x*") is stepped over, or the search would stand still.
QList<QTextCursor> matchesIn(QTextDocument* document, const Pattern& pattern, int start, int end)
{
    // Scans forward from start; each match is accepted only if it ends at or before end, so a
    // match that runs past the scope ends the scan.
    QList<QTextCursor> matches;
    QTextCursor at(document);
    at.setPosition(start);
    for (;;) {
        const QTextCursor found = nextMatch(document, pattern, at, false);
        if (found.isNull() || found.selectionEnd() > end)
            break;
        if (found.hasSelection()) {
            matches << found;
            // Searching again from the found cursor starts after its selection, so matches never
            // overlap and the scan always moves on.
            at = found;
        } else if (found.position() + 1 < end) {
            // Example: "x*" in "ab" gives an empty match at 0, so the next search starts at 1; at
            // the last position before end the loop stops instead.
            at.setPosition(found.position() + 1);
        } else {
            break;
        }
    }
    return matches;
}

// The text that replaces a match: with a regular expression, \1 and the like name the match's groups.
QString replacementFor(const QString& matched, const Pattern& pattern, const QString& replacement)
{
    // A plain pattern's replacement is inserted literally, backslashes included.
    if (!pattern.regexp)
        return replacement;
    QRegularExpression whole = expressionOf(pattern);
    // Anchoring makes the expression match the whole matched text once; unanchored, "a*" on "aa"
    // with "b" would also match the empty end and give "bb" instead of "b". Then \1 takes the
    // group from that single match.
    whole.setPattern(QRegularExpression::anchoredPattern(whole.pattern()));
    return QString(matched).replace(whole, replacement);
}

// Whether the selection is exactly one match, so that Replace replaces it rather than finding the next one.
bool selectionMatches(const QTextCursor& selection, const Pattern& pattern)
{
    // No selection means Replace only finds the next match.
    if (!selection.hasSelection())
        return false;
    const QString selected = selection.selectedText();
    if (!pattern.regexp)
        return selected.compare(pattern.text, pattern.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    QRegularExpression whole = expressionOf(pattern);
    // Anchored, so the whole selection must match, not merely part of it.
    whole.setPattern(QRegularExpression::anchoredPattern(whole.pattern()));
    return whole.match(selected).hasMatch();
}

Pattern storedPattern(const QString& text)
{
    // The options the dialog last stored, paired with the given text; used by F3 and by the
    // tool-bar box, which have no options of their own.
    const Gq_FindSettings* settings = Gq_FindSettings::getInstance();
    return {text, settings->isFindMatchCase(), settings->isFindMatchWholeWords(), settings->isFindPatternRegexpr()};
}

Pattern dialogPattern(const Gq_FindReplaceDialog* dialog)
{
    return {dialog->getFindString(), dialog->isFindMatchCase(), dialog->isFindMatchWholeWords(),
            dialog->isFindPatternRegexpr()};
}

// An action that runs the command through the command manager when triggered, as its menu entry would.
QAction* commandAction(const char* name, QObject* parent)
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    return commands->createAction(commands->getCmdId(name), parent);
}

// A selection within one line is a text to look for; one over several lines is a scope to replace in.
bool selectionSpansLines(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    // Lines of a QPlainTextEdit are blocks; a selection that ends at the start of the next line
    // already counts as spanning two.
    return document->findBlock(cursor.selectionStart()) != document->findBlock(cursor.selectionEnd());
}

} // namespace

// What the find box posts through: it hands over its text, then posts "edit-find-from-combobox", which the
// demo runs from the event loop like any other command.
class DemoFind::Services
    : public Gq_SearchStringService
    , public Gq_CommandPosterService
{
public:
    explicit Services(DemoFind* owner)
        : m_owner(owner)
    {
        // Registered under both interfaces so the find box can reach this object; the destructor
        // removes both entries, and DemoFind owns this object, so registration lasts exactly as
        // long as DemoFind.
        RozO::InstanceTable::GetInstance().Register(static_cast<Gq_SearchStringService*>(this));
        RozO::InstanceTable::GetInstance().Register(static_cast<Gq_CommandPosterService*>(this));
    }

    ~Services() override
    {
        RozO::InstanceTable::GetInstance().Unregister(static_cast<Gq_SearchStringService*>(this));
        RozO::InstanceTable::GetInstance().Unregister(static_cast<Gq_CommandPosterService*>(this));
    }

    RozO::Interface* QueryInterface(const Port::XUID& iid) override
    {
        if (iid == Gq_SearchStringService::IID)
            return static_cast<Gq_SearchStringService*>(this);
        if (iid == Gq_CommandPosterService::IID)
            return static_cast<Gq_CommandPosterService*>(this);
        return nullptr;
    }

    // Only stores the text; the search itself waits until the command is posted.
    void SetSearchString(const char* text) override { m_owner->m_comboBoxText = QString::fromUtf8(text); }

    void PostCommand(const char* commandName) override
    {
        // Any other posted command is ignored. The zero-delay timer triggers the action from the
        // event loop, after the find box has finished its own handling; with the action as
        // context, the call is dropped if the action is destroyed first.
        if (qstrcmp(commandName, Gq_FindComboBox::editFindFromComboBoxName()) == 0)
            QTimer::singleShot(0, m_owner->m_postedFind, &QAction::trigger);
    }

private:
    DemoFind* m_owner;
};

// Members are initialised in declaration order, so m_postedFind exists before Services is
// registered and could be asked to post.
DemoFind::DemoFind(QMainWindow* frame, EditorAccessor activeEditor)
    : QObject(frame)
    , m_frame(frame)
    , m_activeEditor(std::move(activeEditor))
    , m_findBox(nullptr)
    , m_postedFind(commandAction(Gq_FindComboBox::editFindFromComboBoxName(), this))
    , m_services(std::make_unique<Services>(this))
{
    QToolBar* toolBar = frame->addToolBar(tr("Find"));
    toolBar->setObjectName(QStringLiteral("gqdemoFindToolBar"));
    m_findBox = new Gq_FindComboBox(toolBar, "gqdemoFindBox");
    m_findBox->setToolTip(tr("Type a text and press Return to find it in the document"));
    m_findBox->lineEdit()->setPlaceholderText(tr("Find"));
    toolBar->addWidget(m_findBox);
    Gq_CmdManager::getInstance()->associateToolBarWidgetWithCmd(toolBar, m_findBox,
                                                                Gq_FindComboBox::editFindFromComboBoxName());
}

// Defined here because Services is a complete type only in this file, as unique_ptr's deleter
// needs.
DemoFind::~DemoFind() = default;

void DemoFind::defineCmds()
{
    Gq_CmdManager* commands = Gq_CmdManager::getInstance();
    commands->defineCmd(replaceCmd, tr("R&eplace..."), tr("Find a text and replace it"), tr("Replace"), tr("Ctrl+R"));
    commands->defineCmd(Gq_FindComboBox::editFindFromComboBoxName(), tr("Find from the Tool Bar"),
                        tr("Find the text of the tool-bar find box"), tr("Find"));
}

bool DemoFind::runCommand(const QString& name)
{
    // Returns false for any other name so the caller can handle it elsewhere.
    if (name == QLatin1String("edit-find"))
        openDialog(Gq_FindReplaceDialog::Find);
    else if (name == QLatin1String(replaceCmd))
        openDialog(Gq_FindReplaceDialog::Replace);
    else if (name == QLatin1String("edit-find-next"))
        findNext();
    else if (name == QLatin1String(Gq_FindComboBox::editFindFromComboBoxName()))
        findFromComboBox();
    else
        return false;
    return true;
}

QPlainTextEdit* DemoFind::editor() const
{
    // An empty accessor or a disabled editor both count as no editor.
    QPlainTextEdit* editor = m_activeEditor ? m_activeEditor() : nullptr;
    return editor && editor->isEnabled() ? editor : nullptr;
}

Gq_FindReplaceDialog* DemoFind::dialog()
{
    // The QPointer turns null if the dialog is deleted, so a new one is built; otherwise the same
    // dialog is reused and its connections are made only once.
    if (m_dialog)
        return m_dialog;
    m_dialog = new Gq_FindReplaceDialog(Gq_FindReplaceDialog::Find, m_frame, "gqdemoFindReplaceDialog");
    // Every action stores the options and texts first, so that the histories (and every find box) have them.
    connect(m_dialog, &Gq_FindReplaceDialog::find, this, [this] {
        m_dialog->saveSettingToRegistry();
        const Pattern pattern = dialogPattern(m_dialog);
        findInEditor(pattern.text, m_dialog->isFindUpDirection(), pattern.matchCase, pattern.wholeWords,
                     pattern.regexp);
    });
    connect(m_dialog, &Gq_FindReplaceDialog::markAll, this, &DemoFind::markAll);
    connect(m_dialog, &Gq_FindReplaceDialog::replace, this, &DemoFind::replace);
    connect(m_dialog, &Gq_FindReplaceDialog::replaceAll, this, &DemoFind::replaceAll);
    return m_dialog;
}

void DemoFind::openDialog(int mode)
{
    Gq_FindReplaceDialog* findDialog = dialog();
    findDialog->setMode(Gq_FindReplaceDialog::Mode(mode));
    // Loaded before the selection is applied, so a one-line selection overrides the stored find
    // text.
    findDialog->loadSettingFromRegistry();
    const QPlainTextEdit* edit = editor();
    const QTextCursor cursor = edit ? edit->textCursor() : QTextCursor();
    // A one-line selection fills in the find text; a multi-line one turns on the "in selection"
    // scope; with no selection the scope option is disabled.
    const bool scope = cursor.hasSelection() && selectionSpansLines(cursor);
    if (cursor.hasSelection() && !scope)
        findDialog->setFindString(cursor.selectedText());
    findDialog->setScopeSelectionEnabled(scope);
    findDialog->setSelection(scope);
    findDialog->show();
    findDialog->raise();
    findDialog->activateWindow();
}

void DemoFind::findNext()
{
    const QStringList history = Gq_FindSettings::getInstance()->getPastFindStrings();
    // Nothing searched for yet: the dialog is the only way to get a text.
    if (history.isEmpty()) {
        openDialog(Gq_FindReplaceDialog::Find);
        return;
    }
    const Pattern pattern = storedPattern(history.first());
    // The direction is the one the dialog last stored.
    findInEditor(pattern.text, Gq_FindSettings::getInstance()->isFindUpDirection(), pattern.matchCase,
                 pattern.wholeWords, pattern.regexp);
}

void DemoFind::findFromComboBox()
{
    // Set by SetSearchString() before the command was posted.
    const QString text = m_comboBoxText;
    if (text.isEmpty())
        return;
    const Pattern pattern = storedPattern(text);
    // The tool-bar box always searches downward.
    findInEditor(text, false, pattern.matchCase, pattern.wholeWords, pattern.regexp);
    // Searched for: every find box (and the dialog, when it loads) offers it from now on.
    Gq_FindSettings::getInstance()->addFindString(text);
}

bool DemoFind::findInEditor(const QString& text, bool up, bool matchCase, bool wholeWords, bool regexp)
{
    QPlainTextEdit* edit = editor();
    if (!edit) {
        report(tr("No document open: File > New or File > Open."));
        return false;
    }
    const Pattern pattern{text, matchCase, wholeWords, regexp};
    if (text.isEmpty()) {
        report(tr("Enter the text you are looking for."));
        return false;
    }
    if (regexp && !expressionOf(pattern).isValid()) {
        report(tr("Not a valid regular expression: %1").arg(expressionOf(pattern).errorString()));
        return false;
    }
    // A forward search starts after the current selection, which is the last match found, so
    // repeating finds the next one.
    QTextCursor found = nextMatch(edit->document(), pattern, edit->textCursor(), up);
    bool wrapped = false;
    if (found.isNull()) {
        // Round the end of the document once, as editors do.
        QTextCursor restart(edit->document());
        // Searching up restarts from the end, searching down from the start; this happens once, so
        // a text found nowhere ends in "not found" rather than looping.
        restart.movePosition(up ? QTextCursor::End : QTextCursor::Start);
        found = nextMatch(edit->document(), pattern, restart, up);
        wrapped = true;
    }
    if (found.isNull()) {
        report(tr("\"%1\" was not found.").arg(text));
        return false;
    }
    // The match becomes the editor's selection, which is where the next search continues.
    edit->setTextCursor(found);
    edit->ensureCursorVisible();
    report(wrapped ? tr("Found \"%1\" after passing the end of the document.").arg(text)
                   : tr("Found \"%1\".").arg(text));
    return true;
}

QPlainTextEdit* DemoFind::editorToSearch(const QString& text, bool matchCase, bool wholeWords, bool regexp)
{
    QPlainTextEdit* edit = editor();
    const Pattern pattern{text, matchCase, wholeWords, regexp};
    if (edit && !text.isEmpty() && (!regexp || expressionOf(pattern).isValid()))
        return edit;
    // With these inputs findInEditor() fails at the same check and reports that reason without
    // searching.
    findInEditor(text, false, matchCase, wholeWords, regexp); // says why not
    return nullptr;
}

void DemoFind::markAll()
{
    m_dialog->saveSettingToRegistry();
    const Pattern pattern = dialogPattern(m_dialog);
    QPlainTextEdit* edit = editorToSearch(pattern.text, pattern.matchCase, pattern.wholeWords, pattern.regexp);
    if (!edit)
        return;
    QList<QTextEdit::ExtraSelection> marks;
    // characterCount() is one past the last text position, so the scan covers the whole document.
    for (const QTextCursor& found : matchesIn(edit->document(), pattern, 0, edit->document()->characterCount())) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = found;
        mark.format.setBackground(QColor(255, 230, 120));
        marks << mark;
    }
    // Replaces any earlier marks; finding nothing gives an empty list, which clears them.
    edit->setExtraSelections(marks);
    report(tr("Marked %n place(s).", nullptr, int(marks.size())));
}

void DemoFind::replace()
{
    m_dialog->saveSettingToRegistry();
    QPlainTextEdit* edit = editor();
    const Pattern pattern = dialogPattern(m_dialog);
    QTextCursor selection = edit ? edit->textCursor() : QTextCursor();
    // The selection is replaced only when it is itself a match; otherwise this just finds the next
    // one.
    if (edit && !pattern.text.isEmpty() && selectionMatches(selection, pattern)) {
        selection.insertText(replacementFor(selection.selectedText(), pattern, m_dialog->getReplacementString()));
        // After insertText the cursor sits after the new text, so the following find cannot match
        // inside the replacement.
        edit->setTextCursor(selection);
    }
    findInEditor(pattern.text, false, pattern.matchCase, pattern.wholeWords, pattern.regexp);
}

void DemoFind::replaceAll()
{
    m_dialog->saveSettingToRegistry();
    const Pattern pattern = dialogPattern(m_dialog);
    QPlainTextEdit* edit = editorToSearch(pattern.text, pattern.matchCase, pattern.wholeWords, pattern.regexp);
    if (!edit)
        return;
    QTextDocument* document = edit->document();
    const QTextCursor scope = edit->textCursor();
    // The selection limits the work only when the dialog's selection option is on and something is
    // selected.
    const bool inSelection = m_dialog->isSelection() && scope.hasSelection();
    // All matches are collected before any edit, so replacing "a" with "aa" cannot match its own
    // output again; e.g. replacing "a" by "abc" at 0 and 5 moves the second match to 7.
    const QList<QTextCursor> matches = matchesIn(document, pattern, inSelection ? scope.selectionStart() : 0,
                                                 inSelection ? scope.selectionEnd() : document->characterCount());
    const QString replacement = m_dialog->getReplacementString();
    QTextCursor edits(document);
    edits.beginEditBlock(); // one step to undo
    // The document moves the later matches along as the earlier ones change length.
    for (QTextCursor found : matches)
        found.insertText(replacementFor(found.selectedText(), pattern, replacement));
    edits.endEditBlock();
    report(tr("Replaced %n place(s).", nullptr, int(matches.size())));
}

void DemoFind::report(const QString& message)
{
    // The dialog shows the message only while it is open; the status bar always gets it.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->statusMessage(message);
    if (QStatusBar* statusBar = m_frame->statusBar())
        statusBar->showMessage(message);
}
