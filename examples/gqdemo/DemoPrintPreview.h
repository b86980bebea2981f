// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QTextDocument;
class QWidget;

// File > Print Preview of the demo: previews a text document on the application's printer, several pages at a
// time, and prints it when the user chooses Print and confirms the printer dialog. Without a document (or with an
// empty one) it previews a generated report of several pages instead.
//
//     DemoPrintPreview::run(window, editor ? editor->document() : nullptr);
//
// GUI thread only.
namespace DemoPrintPreview {

// Runs the preview modally over the parent; the document is copied, so it may change afterwards.
void run(QWidget* parent, const QTextDocument* document);

// The document of the editor that has the focus in the window, else of its first visible editor; null for none.
const QTextDocument* activeTextDocument(QWidget* window);

} // namespace DemoPrintPreview
