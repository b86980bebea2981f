// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvFileData.h"

#include <memory>

class QWidget;
class Gq_MvDataCollector;
class Gq_MvModifiedFileChoicePrivate;

/**
 * @brief Which modified documents to save, and which to leave unsaved, before several documents close at once
 * (exit, close all, close others), and whether the operation may go on at all.
 *
 * A value class; copies are deep. Records out of range read as empty records.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvModifiedFileChoice
{
public:
    explicit Gq_MvModifiedFileChoice(bool continueWithOperation = true);
    Gq_MvModifiedFileChoice(const Gq_MvModifiedFileChoice& other);
    Gq_MvModifiedFileChoice& operator=(const Gq_MvModifiedFileChoice& other);
    ~Gq_MvModifiedFileChoice();

    void saveFile(Gq_MvModel* model, const QString& fileName);
    void ignoreFile(Gq_MvModel* model, const QString& fileName);
    int getSaveFileCount() const;
    Gq_MvModifiedFileData getSaveFile(int index) const;
    int getIgnoreFileCount() const;
    Gq_MvModifiedFileData getIgnoreFile(int index) const;
    bool continueWithOperation() const;
    void setContinueWithOperation(bool continueWithOperation);

    /**
     * @brief Asks the user about the collector's modified documents: one document gets its own save question
     * (and is saved at once on Yes), several get a check list in which every document starts checked.
     * @return the choice; continue is false when the user cancelled or a save failed
     */
    static Gq_MvModifiedFileChoice getUsersChoice(Gq_MvDataCollector& collector, QWidget* parent);
    /** @brief Saves the documents of the save list in order. @return false at the first failure. */
    static bool doSaveActions(const Gq_MvModifiedFileChoice& choice);

private:
    std::unique_ptr<Gq_MvModifiedFileChoicePrivate> d;
};
