// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the factory's index of its documents by file name.

#include "Gq_MvFlowHelpers_p.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>

class Gq_MvModel;

// Finds the documents of one file among a factory's models without asking every model in turn. Each model is
// filed under the cleaned absolute path of its file name and, once the file exists, under its canonical path, as
// Gq_MvModel::hasFileName() compares them; every model found is still asked hasFileName() before it is returned,
// so an out-of-date entry can hide nothing that is not there, only cost a comparison.
// The model tells the index when its file name changes (Gq_MvModel::setFileName(), deleteContents()); a model
// that keeps its file name elsewhere by overriding getFileName() must emit fileNameChanged() when it changes.
// GUI thread only.
class Gq_MvOpenFileIndex
{
public:
    Gq_MvOpenFileIndex() = default;
    Q_DISABLE_COPY(Gq_MvOpenFileIndex)

    // Adds a model without a file name; models are returned in the order they were added.
    void add(Gq_MvModel* model);
    // Forgets the model.
    void remove(Gq_MvModel* model);
    // Files the model under a new identity; an empty identity (no file name) files it under nothing.
    void update(Gq_MvModel* model, const Gq_MvFlowHelpers::FileIdentity& identity);
    // The models whose hasFileName() is true for the name, in the order they were added. Costs one file-system
    // call for the name, plus one for each model whose file did not exist when last looked at.
    QList<Gq_MvModel*> find(const QString& fileName);
    // The file name the model is filed under; empty when it has none or is not in the index.
    QString indexedFileName(Gq_MvModel* model) const;

private:
    struct Entry
    {
        quint64 serial = 0;
        Gq_MvFlowHelpers::FileIdentity identity;
    };

    QString keyOf(const QString& path) const;
    void file(Gq_MvModel* model, const Entry& entry);
    void unfile(Gq_MvModel* model, const Entry& entry);
    void refileAll();
    void refreshWaitingFiles();

    QHash<Gq_MvModel*, Entry> m_entries;
    QMultiHash<QString, Gq_MvModel*> m_byAbsolutePath;
    QMultiHash<QString, Gq_MvModel*> m_byCanonicalPath;
    // Models with a file name whose file did not exist yet: their canonical path is looked for again.
    QSet<Gq_MvModel*> m_waiting;
    quint64 m_nextSerial = 0;
    bool m_caseInsensitive = false;
};
