// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "DemoView.h"

class QPlainTextEdit;
class DemoTextDocument;
class Gq_MvCmdWidget;
class Gq_MvViewFrame;

// A view of a text document: an editor on the document's one shared text, so that every view of the document
// shows what is typed in any of them. It handles the edit commands for its editor. GUI thread only.
class DemoTextView : public DemoView
{
    Q_OBJECT

public:
    DemoTextView(DemoTextDocument* document, Gq_MvViewFrame* frame);

    QPlainTextEdit* editor() const;

public Q_SLOTS:
    void onEditUndoCmd();
    void onUpdateEditUndoCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditRedoCmd();
    void onUpdateEditRedoCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditCutCmd();
    void onEditCopyCmd();
    // Cut and copy are enabled while text is selected.
    void onUpdateEditCutCopyCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditPasteCmd();
    void onUpdateEditPasteCmd(Gq_MvCmdWidget* cmdWidget);
    void onEditSelectAllCmd();

protected:
    void defineCmdTargets() override;

private:
    QPlainTextEdit* m_editor;
};
