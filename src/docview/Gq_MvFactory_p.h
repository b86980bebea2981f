// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Not part of the API: the factory's private data, shared with Gq_MvModel, which keeps the index of open files up
// to date.

#include "Gq_MvOpenFileIndex_p.h"

#include <QList>
#include <QString>

#include <map>

class Gq_MvModel;

class Gq_MvFactoryPrivate
{
public:
    QString helpFileName;
    QList<Gq_MvModel*> models;
    std::map<int, int> typeSuffixes;
    // The models by file name, so that finding the document of a file does not ask every model.
    Gq_MvOpenFileIndex openFiles;
};
