// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvModifiedFileChoice.h"

#include "Gq_MvDataCollector.h"
#include "Gq_MvFlowHelpers_p.h"
#include "Gq_MvModel.h"
#include "Gq_SaveModifiedFilesDialog.h"

#include <utility>
#include <vector>

// Each list keeps its records in the order they were added, and the choice continues by default.
class Gq_MvModifiedFileChoicePrivate
{
public:
    std::vector<Gq_MvModifiedFileData> saveFiles;
    std::vector<Gq_MvModifiedFileData> ignoreFiles;
    bool continueWithOperation = true;
};

namespace {

Gq_MvModifiedFileData recordAt(const std::vector<Gq_MvModifiedFileData>& records, int index)
{
    // A negative or too-large index gives a default-constructed record; doSaveActions() and
    // carryOutModifiedFileChoice() check its model for null before use.
    return index >= 0 && index < int(records.size()) ? records[size_t(index)] : Gq_MvModifiedFileData();
}

} // namespace

Gq_MvModifiedFileChoice::Gq_MvModifiedFileChoice(bool continueWithOperation)
    : d(std::make_unique<Gq_MvModifiedFileChoicePrivate>())
{
    d->continueWithOperation = continueWithOperation;
}

Gq_MvModifiedFileChoice::Gq_MvModifiedFileChoice(const Gq_MvModifiedFileChoice& other)
    : d(std::make_unique<Gq_MvModifiedFileChoicePrivate>(*other.d))
{
}

Gq_MvModifiedFileChoice& Gq_MvModifiedFileChoice::operator=(const Gq_MvModifiedFileChoice& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

Gq_MvModifiedFileChoice::~Gq_MvModifiedFileChoice() = default;

void Gq_MvModifiedFileChoice::saveFile(Gq_MvModel* model, const QString& fileName)
{
    d->saveFiles.push_back({model, fileName});
}

void Gq_MvModifiedFileChoice::ignoreFile(Gq_MvModel* model, const QString& fileName)
{
    d->ignoreFiles.push_back({model, fileName});
}

int Gq_MvModifiedFileChoice::getSaveFileCount() const
{
    return int(d->saveFiles.size());
}

Gq_MvModifiedFileData Gq_MvModifiedFileChoice::getSaveFile(int index) const
{
    return recordAt(d->saveFiles, index);
}

int Gq_MvModifiedFileChoice::getIgnoreFileCount() const
{
    return int(d->ignoreFiles.size());
}

Gq_MvModifiedFileData Gq_MvModifiedFileChoice::getIgnoreFile(int index) const
{
    return recordAt(d->ignoreFiles, index);
}

bool Gq_MvModifiedFileChoice::continueWithOperation() const
{
    return d->continueWithOperation;
}

void Gq_MvModifiedFileChoice::setContinueWithOperation(bool continueWithOperation)
{
    d->continueWithOperation = continueWithOperation;
}

// With no modified file the operation continues and both lists stay empty. With one file no dialog
// is shown here: that model's doCloseFileActions(false) decides whether to go on, and the file
// goes on the ignore list. With several files one dialog lists them all, and each file goes to the
// save or the ignore list by its check box.
Gq_MvModifiedFileChoice Gq_MvModifiedFileChoice::getUsersChoice(Gq_MvDataCollector& collector, QWidget* parent)
{
    Gq_MvModifiedFileChoice choice(true);
    const int count = collector.getModifiedFileDataCount();
    if (count == 0)
        return choice;
    if (count == 1) {
        const Gq_MvModifiedFileData record = collector.getModifiedFileData(0);
        if (record.model) {
            // Saved by now on Yes, or not to be saved on No: either way nothing is left to save.
            choice.ignoreFile(record.model, record.fileName);
            choice.setContinueWithOperation(record.model->doCloseFileActions(false));
        }
        return choice;
    }
    // Rows are added in collector order, so dialog row i matches getModifiedFileData(i) in the
    // loop that reads the check boxes.
    Gq_SaveModifiedFilesDialog dialog(parent, nullptr, nullptr, true);
    for (int i = 0; i < count; ++i)
        dialog.addItem(collector.getModifiedFileData(i).fileName, nullptr);
    // Any result other than Accepted stops the operation and leaves both lists empty.
    if (dialog.exec() != QDialog::Accepted) {
        choice.setContinueWithOperation(false);
        return choice;
    }
    for (int i = 0; i < count; ++i) {
        const Gq_MvModifiedFileData record = collector.getModifiedFileData(i);
        if (dialog.isChecked(i))
            choice.saveFile(record.model, record.fileName);
        else
            choice.ignoreFile(record.model, record.fileName);
    }
    return choice;
}

// Saves in save-list order and stops at the first model that fails, so the models after it stay
// unsaved. Null models are skipped, and an empty list returns true.
bool Gq_MvModifiedFileChoice::doSaveActions(const Gq_MvModifiedFileChoice& choice)
{
    for (int i = 0; i < choice.getSaveFileCount(); ++i) {
        Gq_MvModel* model = choice.getSaveFile(i).model;
        if (model && !model->doSaveFileActions())
            return false;
    }
    return true;
}

namespace Gq_MvFlowHelpers {

bool carryOutModifiedFileChoice(const Gq_MvModifiedFileChoice& choice, QList<QPointer<Gq_MvModel>>& marked)
{
    // Cleared first, so after a failed save nothing is marked and the caller has nothing to
    // restore.
    marked.clear();
    if (!Gq_MvModifiedFileChoice::doSaveActions(choice))
        return false;
    for (int i = 0; i < choice.getIgnoreFileCount(); ++i) {
        Gq_MvModel* model = choice.getIgnoreFile(i).model;
        // Only what this step itself marks is remembered: a document saved by its own question stays saved.
        if (model && model->isModified()) {
            marked.append(model);
            model->setModified(false);
        }
    }
    return true;
}

void restoreMarkedUnmodified(QList<QPointer<Gq_MvModel>>& marked)
{
    // std::exchange empties marked before any setModified() call, so it is empty afterwards. A
    // deleted model's QPointer is null and is skipped.
    const QList<QPointer<Gq_MvModel>> models = std::exchange(marked, {});
    for (const QPointer<Gq_MvModel>& model : models) {
        if (model)
            model->setModified(true);
    }
}

} // namespace Gq_MvFlowHelpers
