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
    /** An empty choice: nothing to save, nothing ignored. @param continueWithOperation false for a cancel */
    explicit Gq_MvModifiedFileChoice(bool continueWithOperation = true);
    /** Deep copy. */
    Gq_MvModifiedFileChoice(const Gq_MvModifiedFileChoice& other);
    /** Deep copy. */
    Gq_MvModifiedFileChoice& operator=(const Gq_MvModifiedFileChoice& other);
    ~Gq_MvModifiedFileChoice();

    /** Appends the document to the save list, always (also twice, also a null model); the model is not owned. */
    void saveFile(Gq_MvModel* model, const QString& fileName);
    /** Appends the document to the list of documents to close without saving; the model is not owned. */
    void ignoreFile(Gq_MvModel* model, const QString& fileName);
    /** Number of documents to save. */
    int getSaveFileCount() const;
    /** The document to save at the index (0 to count - 1, in the order added); an empty record out of range. */
    Gq_MvModifiedFileData getSaveFile(int index) const;
    /** Number of documents to leave unsaved. */
    int getIgnoreFileCount() const;
    /** The document to leave unsaved at the index (in the order added); an empty record out of range. */
    Gq_MvModifiedFileData getIgnoreFile(int index) const;
    /** Whether the operation may go on; false when the user cancelled. */
    bool continueWithOperation() const;
    /** Sets what continueWithOperation() reports. */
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
