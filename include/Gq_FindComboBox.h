// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

class QKeyEvent;

/**
 * An editable combo box for a tool bar that offers the search history of Gq_FindSettings and starts a search
 * when the user enters a text (Return) or picks one from the list. The search itself belongs to the program:
 * the box hands the text to the search-string service (Gq_SearchStringService) and posts the command
 * "edit-find-from-combobox" through the command-poster service (Gq_CommandPosterService), when the program has
 * registered them in the component registry; without them it only keeps its history. Every box made with
 * useSettings shows the same history, and is refilled whenever a text is added to it.
 *
 * The box inserts nothing by itself: a text enters the history when the program adds it with
 * Gq_FindSettings::addFindString(), typically once its search has run.
 *
 * @code
 * auto* findBox = new Gq_FindComboBox(toolBar);
 * toolBar->addWidget(findBox);
 * // A component registered in RozO::InstanceTable answers Gq_SearchStringService::IID and
 * // Gq_CommandPosterService::IID; on "edit-find-from-combobox" the program searches and then calls
 * Gq_FindSettings::getInstance()->addFindString(searchText);    // every find box shows it at the top
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_FindComboBox : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_FindComboBox)

public:
    /**
     * @param parent the parent widget
     * @param name the object name; null for "Gq_FindComboBox"
     * @param useSettings true to show the shared search history and follow its changes
     */
    explicit Gq_FindComboBox(QWidget* parent = nullptr, const char* name = nullptr, bool useSettings = true);
    ~Gq_FindComboBox() override;

    /** "edit-find-from-combobox", the command the box posts; the same string on every call. */
    static const char* editFindFromComboBoxName();

    /** Posts editFindFromComboBoxName() through the registered command-poster service, if any. */
    virtual void postFindFromComboBoxCommand();
    /** Hands the text (as UTF-8) to the registered search-string service, if any. @param text the search text */
    virtual void setCurrentSearchString(const QString& text);

    /** Those of the combo box, 45 dots wide in the box's font. */
    QSize sizeHint() const override;
    /** Those of the combo box, 45 dots wide in the box's font. */
    QSize minimumSizeHint() const override;

protected:
    /** Return and Enter run findComboBoxOperation() with the edit text, once for each key press. */
    void keyPressEvent(QKeyEvent* event) override;

protected Q_SLOTS:
    /**
     * Runs once for each text the user enters or picks: setCurrentSearchString(), then
     * postFindFromComboBoxCommand().
     * @param text the text entered or picked
     */
    virtual void findComboBoxOperation(const QString& text);
    /**
     * Replaces the list by the history; the edit text becomes the history's first entry.
     * @param addedString the text just added (not used)
     * @param list the whole history, most recent first
     */
    virtual void setContents(const QString& addedString, const QStringList& list);
};
