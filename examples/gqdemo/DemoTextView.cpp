// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTextView.h"

#include "DemoDocuments.h"

#include <Gq_MvCmdWidget.h>

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

DemoTextView::DemoTextView(DemoTextDocument* document, Gq_MvViewFrame* frame)
    : DemoView(document, frame)
    , m_editor(new QPlainTextEdit)
{
    // Lines are not wrapped: the views of one text share its layout, and so its width.
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Every view of one text shares the document's QTextDocument, so edits, the undo history and
    // the layout are shared.
    m_editor->setDocument(document->textDocument());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    // Focusing the view sends the focus on to the editor.
    setFocusProxy(m_editor);
}

QPlainTextEdit* DemoTextView::editor() const
{
    return m_editor;
}

void DemoTextView::defineCmdTargets()
{
    DemoView::defineCmdTargets();
    // The handlers and updaters are bound by command name, so these strings must match the defined
    // commands.
    defineCmdHandler("edit-undo", SLOT(onEditUndoCmd()), __FILE__);
    defineCmdUpdater("edit-undo", SLOT(onUpdateEditUndoCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-redo", SLOT(onEditRedoCmd()), __FILE__);
    defineCmdUpdater("edit-redo", SLOT(onUpdateEditRedoCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-cut", SLOT(onEditCutCmd()), __FILE__);
    defineCmdUpdater("edit-cut", SLOT(onUpdateEditCutCopyCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-copy", SLOT(onEditCopyCmd()), __FILE__);
    defineCmdUpdater("edit-copy", SLOT(onUpdateEditCutCopyCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-paste", SLOT(onEditPasteCmd()), __FILE__);
    defineCmdUpdater("edit-paste", SLOT(onUpdateEditPasteCmd(Gq_MvCmdWidget*)), __FILE__);
    defineCmdHandler("edit-select-all", SLOT(onEditSelectAllCmd()), __FILE__);
}

void DemoTextView::onEditUndoCmd()
{
    // The undo stack belongs to the shared QTextDocument, so undo here can take back an edit made
    // in another view of the same text.
    m_editor->undo();
}

void DemoTextView::onUpdateEditUndoCmd(Gq_MvCmdWidget* cmdWidget)
{
    // The updater asks the shared document, so it agrees with the undo() call above.
    cmdWidget->setEnabled(m_editor->document()->isUndoAvailable());
}

void DemoTextView::onEditRedoCmd()
{
    m_editor->redo();
}

void DemoTextView::onUpdateEditRedoCmd(Gq_MvCmdWidget* cmdWidget)
{
    cmdWidget->setEnabled(m_editor->document()->isRedoAvailable());
}

void DemoTextView::onEditCutCmd()
{
    m_editor->cut();
}

void DemoTextView::onEditCopyCmd()
{
    m_editor->copy();
}

void DemoTextView::onUpdateEditCutCopyCmd(Gq_MvCmdWidget* cmdWidget)
{
    // Each editor has its own cursor, so cut and copy follow this view's selection only.
    cmdWidget->setEnabled(m_editor->textCursor().hasSelection());
}

void DemoTextView::onEditPasteCmd()
{
    m_editor->paste();
}

void DemoTextView::onUpdateEditPasteCmd(Gq_MvCmdWidget* cmdWidget)
{
    // canPaste() asks whether the clipboard holds content the editor can take, and the editor must
    // not be read-only.
    cmdWidget->setEnabled(m_editor->canPaste());
}

void DemoTextView::onEditSelectAllCmd()
{
    // Select all selects the text through this view's cursor, leaving other views' selections as
    // they are.
    m_editor->selectAll();
}
