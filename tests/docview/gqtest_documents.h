// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Documents and factories for the document framework's tests: every question a flow asks is answered by a field
// the test sets, and every hook records what it was given.

#include <Gq_MvApplication.h>
#include <Gq_MvDataCollector.h>
#include <Gq_MvFactory.h>
#include <Gq_MvModel.h>
#include <Gq_MvModelFileNames.h>

#include "gqtest_modal.h"

#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <functional>

namespace GqTest {

// A model whose open, save and user questions are driven by public fields, so a test can steer
// each flow and then read what each hook was given.
class Document : public Gq_MvModel
{
    Q_OBJECT

public:
    using Gq_MvModel::addView;
    using Gq_MvModel::doSaveFilePrimitive;
    using Gq_MvModel::doUnsupportedSaveFileAsProcessing;
    using Gq_MvModel::Gq_MvModel;
    using Gq_MvModel::processDoCmdRequest;
    using Gq_MvModel::removeView;

    bool onOpenModel(const QString& fileName) override
    {
        // The name is recorded before the failure check, so failed opens are recorded too.
        opened << fileName;
        if (!openSucceeds)
            return false;
        return Gq_MvModel::onOpenModel(fileName);
    }

    bool onSaveModel(const QString& fileName) override
    {
        saved << fileName;
        const Gq_MvModelFileNames* extended = getExtendedFileNames();
        // The number of extended file names is taken during the save itself; 0 when there are
        // none.
        extendedWhileSaving = extended ? extended->size() : 0;
        if (!saveSucceeds)
            return false;
        QFile file(fileName);
        // The contents are written to disk before the base save runs; a failed open or a short
        // write makes the save fail.
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return false;
        return Gq_MvModel::onSaveModel(fileName);
    }

    QByteArray contents = "new contents";
    bool openSucceeds = true;
    bool saveSucceeds = true;
    QStringList opened;
    QStringList saved;
    unsigned int extendedWhileSaving = 0;

    // Answers of the questions; -2 lets the real question run.
    Gq_MvCloseFileChoice closeAnswer = -1;
    // Each counter goes up on every ask, even when the real question is the one that runs.
    int closeAsked = 0;
    bool useRealSaveAsDialog = false;
    QString saveAsTypedName; // answered through the unsupported-name path when set
    Gq_MvSaveFileAsChoice saveAsAnswer;
    int saveAsAsked = 0;
    bool replaceAnswer = false;
    int replaceAsked = 0;
    bool useRealReplaceQuestion = false;

protected:
    Gq_MvCloseFileChoice getUsersCloseFileChoice() override
    {
        ++closeAsked;
        return closeAnswer == -2 ? Gq_MvModel::getUsersCloseFileChoice() : closeAnswer;
    }

    Gq_MvSaveFileAsChoice getUsersSaveFileAsChoice(Gq_MvDataCollector& collector) override
    {
        ++saveAsAsked;
        // The real dialog comes first, then a typed name, and only then the fixed answer.
        if (useRealSaveAsDialog)
            return Gq_MvModel::getUsersSaveFileAsChoice(collector);
        if (!saveAsTypedName.isEmpty())
            return doUnsupportedSaveFileAsProcessing(collector, saveAsTypedName, -1);
        return saveAsAnswer;
    }

    bool getUsersReplaceFileChoice(const QString& fileName) override
    {
        ++replaceAsked;
        return useRealReplaceQuestion ? Gq_MvModel::getUsersReplaceFileChoice(fileName) : replaceAnswer;
    }
};

// Text documents (*.txt, saved as txt) of model types 0 and 1, plus the "All Files" record.
class Factory : public Gq_MvFactory
{
    Q_OBJECT

public:
    using Gq_MvFactory::getModelTypeSuffix;

    Gq_MvModel* createModel(int modelType) override
    {
        auto* model = new Document(this, modelType);
        // The factory's setting is copied at creation, so changing it later does not affect
        // documents already made.
        model->openSucceeds = openSucceeds;
        model->setAutoDelete(autoDelete);
        return model;
    }

    void addNewFileData(Gq_MvDataCollector& collector) override
    {
        // Types 0 to newFileTypes - 1 are offered, named "Type 0" and so on; 0 offers none.
        for (int type = 0; type < newFileTypes; ++type)
            collector.addNewFileData(this, type, QStringLiteral("Type %1").arg(type));
    }

    void addOpenFileData(Gq_MvDataCollector& collector) override
    {
        collector.addOpenFileData(this, 0, QStringLiteral("Text Files"), QStringLiteral("*.txt"));
        // The text filter is added before the base class adds its own entries.
        Gq_MvFactory::addOpenFileData(collector);
    }

    void addSaveFileAsData(Gq_MvDataCollector& collector) override
    {
        collector.addSaveFileAsData(QStringLiteral("Text Files"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    }

    // value() gives nullptr for an index out of range, so a missing document reads as null.
    Document* document(int index) const { return static_cast<Document*>(getModels().value(index)); }

    int newFileTypes = 1;
    bool openSucceeds = true;
    bool autoDelete = true;
};

inline void writeFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    // QVERIFY and QCOMPARE return only from this helper on failure; the failure is still recorded,
    // but the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

inline QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the flow, closing the warning box it shows; returns the box's text (empty when none came up).
inline QString warningShownBy(const std::function<void()>& flow)
{
    QString text;
    ModalAnswerer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failing QVERIFY here returns only from the callback, leaving the box open.
        QVERIFY(box);
        text = box->text();
        box->accept();
    });
    flow();
    return text;
}

// Deletes what deleteLater() queued.
inline void runDeferredDeletes()
{
    // Runs the deletions queued by deleteLater() now instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace GqTest
