// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: small pieces the model, factory and application flows share.

#include "Gq_MvModel.h"

#include <QList>
#include <QPointer>
#include <QString>

class Gq_MvModelFileNames;
class Gq_MvModifiedFileChoice;

namespace Gq_MvFlowHelpers {

// Shows a warning with an OK button. The text may carry file names and titles from outside, so it is shown as
// written, never taken for markup.
void warnPlain(const QString& text);

// The forms under which two names of one file compare equal: the cleaned absolute path, and the canonical path
// when the file exists.
struct FileIdentity
{
    QString fileName;
    QString absolutePath;
    QString canonicalPath;
};

FileIdentity fileIdentityOf(const QString& fileName);

// While it lives, Gq_MvModel::hasFileName() takes the identity of this name from here instead of working it out
// again for every model it is asked about, so that looking a file up among many documents costs one file-system
// call, not one per document.
class AskedFileScope
{
public:
    explicit AskedFileScope(const QString& fileName);
    ~AskedFileScope();
    AskedFileScope(const AskedFileScope&) = delete;
    AskedFileScope& operator=(const AskedFileScope&) = delete;

    // The identity of the name when a scope for it is open, else null.
    static const FileIdentity* identityOf(const QString& fileName);

private:
    FileIdentity m_identity;
    const AskedFileScope* const m_previous;
};

// Publishes file names as the extended file names of the load or save in progress, and puts back the previous
// value when it goes, so that a load started inside a hook leaves the outer one's names in place.
class ExtendedFileNamesScope
{
public:
    explicit ExtendedFileNamesScope(const Gq_MvModelFileNames* fileNames)
        : m_previous(Gq_MvModel::getExtendedFileNames())
    {
        Gq_MvModel::setExtendedFileNames(fileNames);
    }
    ~ExtendedFileNamesScope() { Gq_MvModel::setExtendedFileNames(m_previous); }
    ExtendedFileNamesScope(const ExtendedFileNamesScope&) = delete;
    ExtendedFileNamesScope& operator=(const ExtendedFileNamesScope&) = delete;

private:
    const Gq_MvModelFileNames* const m_previous;
};

// Carries a choice about modified documents out: saves the chosen ones (false at the first failure, with nothing
// marked), then marks the others unmodified and records in marked which of them this step itself switched.
bool carryOutModifiedFileChoice(const Gq_MvModifiedFileChoice& choice, QList<QPointer<Gq_MvModel>>& marked);

// Marks the recorded documents that are still there modified again, and forgets them: the operation that let
// them go unsaved did not complete.
void restoreMarkedUnmodified(QList<QPointer<Gq_MvModel>>& marked);

} // namespace Gq_MvFlowHelpers
