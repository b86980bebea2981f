// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvOpenFileIndex_p.h"

#include "Gq_MvModel.h"

#include <algorithm>

void Gq_MvOpenFileIndex::add(Gq_MvModel* model)
{
    // Null or already-present models are ignored, so a model keeps its first serial. A new entry
    // has an empty identity and is filed nowhere until update().
    if (!model || m_entries.contains(model))
        return;
    Entry entry;
    entry.serial = m_nextSerial++;
    m_entries.insert(model, entry);
}

void Gq_MvOpenFileIndex::remove(Gq_MvModel* model)
{
    const auto found = m_entries.constFind(model);
    if (found == m_entries.cend())
        return;
    // The entry's identity is needed to find its hash keys, so it is unfiled before being erased.
    unfile(model, found.value());
    m_entries.erase(found);
}

void Gq_MvOpenFileIndex::update(Gq_MvModel* model, const Gq_MvFlowHelpers::FileIdentity& identity)
{
    const auto found = m_entries.find(model);
    if (found == m_entries.end())
        return;
    // The old keys are removed while the entry still holds the old identity; filing after the
    // assignment uses the new keys.
    unfile(model, found.value());
    found.value().identity = identity;
    file(model, found.value());
}

QList<Gq_MvModel*> Gq_MvOpenFileIndex::find(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    // The keys may have been built under a different case rule; refileAll() rebuilds them under
    // the current rule before any lookup.
    if (m_caseInsensitive != Gq_MvModel::areFileNamesCaseInsensitive())
        refileAll();
    refreshWaitingFiles();
    const Gq_MvFlowHelpers::AskedFileScope scope(fileName);
    const Gq_MvFlowHelpers::FileIdentity* asked = Gq_MvFlowHelpers::AskedFileScope::identityOf(fileName);
    // A model filed under both paths is found twice. Sorting by serial puts both copies side by
    // side, std::unique keeps one, and the result is in the order the models were added.
    QList<Gq_MvModel*> candidates = m_byAbsolutePath.values(keyOf(asked->absolutePath));
    if (!asked->canonicalPath.isEmpty())
        candidates << m_byCanonicalPath.values(keyOf(asked->canonicalPath));
    std::sort(candidates.begin(), candidates.end(), [this](Gq_MvModel* left, Gq_MvModel* right) {
        return m_entries.value(left).serial < m_entries.value(right).serial;
    });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // The final hasFileName() test means a stale key costs only a comparison and never returns a
    // wrong model.
    candidates.removeIf([&fileName](Gq_MvModel* model) { return !model->hasFileName(fileName); });
    return candidates;
}

QString Gq_MvOpenFileIndex::indexedFileName(Gq_MvModel* model) const
{
    return m_entries.value(model).identity.fileName;
}

QString Gq_MvOpenFileIndex::keyOf(const QString& path) const
{
    // When names are case-insensitive, "A.TXT" and "a.txt" fold to the same key.
    return m_caseInsensitive ? path.toCaseFolded() : path;
}

void Gq_MvOpenFileIndex::file(Gq_MvModel* model, const Entry& entry)
{
    const Gq_MvFlowHelpers::FileIdentity& identity = entry.identity;
    // A model with no file name is filed nowhere; unfile() makes the same test, so it removes only
    // what file() inserted.
    if (identity.fileName.isEmpty())
        return;
    m_byAbsolutePath.insert(keyOf(identity.absolutePath), model);
    if (identity.canonicalPath.isEmpty())
        m_waiting.insert(model);
    else
        m_byCanonicalPath.insert(keyOf(identity.canonicalPath), model);
}

void Gq_MvOpenFileIndex::unfile(Gq_MvModel* model, const Entry& entry)
{
    const Gq_MvFlowHelpers::FileIdentity& identity = entry.identity;
    if (identity.fileName.isEmpty())
        return;
    m_byAbsolutePath.remove(keyOf(identity.absolutePath), model);
    if (!identity.canonicalPath.isEmpty())
        m_byCanonicalPath.remove(keyOf(identity.canonicalPath), model);
    // Removed from the waiting set whether or not it was in it, so a refiled model starts from its
    // new identity.
    m_waiting.remove(model);
}

void Gq_MvOpenFileIndex::refileAll()
{
    m_byAbsolutePath.clear();
    m_byCanonicalPath.clear();
    m_waiting.clear();
    m_caseInsensitive = Gq_MvModel::areFileNamesCaseInsensitive();
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry)
        file(entry.key(), entry.value());
}

void Gq_MvOpenFileIndex::refreshWaitingFiles()
{
    if (m_waiting.isEmpty())
        return;
    // The file may have been written since the name was given: it is then found by its canonical path too.
    const QList<Gq_MvModel*> waiting(m_waiting.cbegin(), m_waiting.cend());
    for (Gq_MvModel* model : waiting) {
        const Gq_MvFlowHelpers::FileIdentity identity = Gq_MvFlowHelpers::fileIdentityOf(
            m_entries.value(model).identity.fileName);
        // A model whose file still does not exist is left waiting and is looked at again on the
        // next find().
        if (!identity.canonicalPath.isEmpty())
            update(model, identity);
    }
}
