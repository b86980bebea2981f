// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Views and frames for the frame and main-frame tests: a document that handles "edit-cut", a view that counts its
// first-show updates, a document window whose close the test can refuse, and a factory that makes them.

#include "gqtest_documents.h"

#include <Gq_MenuData.h>
#include <Gq_MvMainFrame.h>
#include <Gq_MvMdiViewFrame.h>
#include <Gq_MvModelFileNames.h>
#include <Gq_MvTabBar.h>
#include <Gq_MvView.h>
#include <Gq_MvWorkspace.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <memory>

namespace GqTest {

class CuttingDocument : public Document
{
    Q_OBJECT

public:
    using Document::Document;
    int cuts = 0;

protected:
    void defineCmdTargets() override
    {
        Document::defineCmdTargets();
        defineCmdHandler("edit-cut", SLOT(onEditCutCmd()));
    }

protected Q_SLOTS:
    void onEditCutCmd() { ++cuts; }
};

class CountingView : public Gq_MvView
{
    Q_OBJECT

public:
    using Gq_MvView::Gq_MvView;
    int initialUpdates = 0;

protected:
    void onInitialUpdate() override { ++initialUpdates; }
};

class RefusingFrame : public Gq_MvMdiViewFrame
{
    Q_OBJECT

public:
    using Gq_MvMdiViewFrame::Gq_MvMdiViewFrame;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuse) {
            event->ignore();
            return;
        }
        Gq_MvMdiViewFrame::closeEvent(event);
    }
};

class FrameFactory : public Factory
{
    Q_OBJECT

public:
    bool cutting = false;
    bool refusingFrames = false;
    bool withMenus = false;

    // Made once and kept, as menu suppliers must.
    Gq_MenuData* getMenuData(Gq_MvViewFrame*, Gq_MvView*) override
    {
        if (!withMenus)
            return nullptr;
        if (!m_menus) {
            m_menus = std::make_unique<Gq_MenuData>(true);
            m_menus->add(QStringLiteral("&Edit"), new QMenu);
        }
        return m_menus.get();
    }

    Gq_MvModel* createModel(int modelType) override
    {
        if (!cutting)
            return Factory::createModel(modelType);
        auto* model = new CuttingDocument(this, modelType);
        model->setAutoDelete(autoDelete);
        return model;
    }

    Gq_MvViewFrame* createViewFrame(Gq_MvModel* model, QWidget* parent) override
    {
        if (!refusingFrames || !parent)
            return Factory::createViewFrame(model, parent);
        return new RefusingFrame(parent);
    }

    Gq_MvView* createView(Gq_MvModel* model, Gq_MvViewFrame* frame) override
    {
        return new CountingView(model, frame, frame);
    }

    Document* newDocument()
    {
        return static_cast<Document*>(doLoadModelActions(LoadNewModel, 0, Gq_MvModelFileNames()));
    }

private:
    std::unique_ptr<Gq_MenuData> m_menus;
};

inline Gq_MvMdiViewFrame* mdiFrameOf(Gq_MvModel* model, int index = 0)
{
    const QList<Gq_MvView*> views = model ? model->getViews() : QList<Gq_MvView*>();
    return index < views.size() ? qobject_cast<Gq_MvMdiViewFrame*>(views.at(index)->getViewFrame()) : nullptr;
}

inline QStringList tabTexts(const QTabBar* tabBar)
{
    QStringList texts;
    for (int i = 0; i < tabBar->count(); ++i)
        texts << tabBar->tabText(i);
    return texts;
}

// A shown, active document main frame, as a test's own.
inline Gq_MvMainFrame* newActiveMainFrame()
{
    auto* frame = new Gq_MvMainFrame(false);
    frame->resize(800, 600);
    frame->show();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame))
        qWarning("the main frame did not become active");
    return frame;
}

// Lets every document go without a question, then deletes the frame and the floating windows.
inline void deleteMainFrame(Gq_MvMainFrame* frame, Gq_MvFactory* factory)
{
    for (Gq_MvModel* model : factory->getModels())
        model->setModified(false);
    // Deleting one window may delete others of the list (its menus), so each is held guarded.
    QList<QPointer<Gq_MvViewFrame>> floating;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewFrame = qobject_cast<Gq_MvViewFrame*>(window))
            floating << viewFrame;
    }
    for (const QPointer<Gq_MvViewFrame>& window : std::as_const(floating))
        delete window.data();
    delete frame;
    runDeferredDeletes();
}

} // namespace GqTest
