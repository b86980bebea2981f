// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_MvCmdTarget.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class Gq_MenuData;
class Gq_MvModel;
class Gq_MvView;
class Gq_MvViewFramePrivate;

/**
 * @brief The window that holds one or more views and keeps its caption in step with their model.
 *
 * The caption follows the model's title while isCaptionBasedOnModelTitle() holds: the title, then the marker "*"
 * while the model is modified. A title that itself ends in "*" keeps it; the marker is added after it. The
 * caption is shown literally (a "[*]" in a title is not Qt's modification placeholder).
 *
 * Closing asks each model shown once (Gq_MvModel::viewFrameWantsToClose): a model shown elsewhere agrees at once,
 * the last frame of a modified model asks about saving. When every model agrees, the views leave their models at
 * once, not when the deferred deletion of the window runs, so a second window of the same model closed in the same
 * pass still asks.
 *
 * Commands enter the document chain here: the active view (with its model and factory), the frame's own table,
 * the application.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvViewFrame
    : public QMainWindow
    , public Gq_Initializable
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvViewFrame)

public:
    /** @brief A frame with the given parent, object name and flags; it is always deleted when it closes. */
    explicit Gq_MvViewFrame(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Gq_MvViewFrame() override;

    /** @brief Whether the caption follows the model's title and modification. */
    bool isCaptionBasedOnModelTitle() const;
    /** @brief Whether the caption follows the model's title and modification; true at first. */
    void setCaptionBasedOnModelTitle(bool based);

    /** @brief The caption as the user sees it (the window title without Qt's placeholder escapes). */
    QString caption() const;
    /** @brief Sets the caption, shown literally; emits captionChanged() when it changed. */
    void setCaption(const QString& caption);

    /** @brief How many views the frame holds. */
    int getViewCount() const;
    /** @brief How many of the frame's views show the model. */
    int getViewCount(const Gq_MvModel* model) const;
    /** @brief The frame's views, in order. */
    QList<Gq_MvView*> getViews() const;
    /** @brief The first view inside the active window, or null (none, or a modal dialog is up). */
    Gq_MvView* getActiveView() const;
    /** @brief The first view, or null. */
    Gq_MvView* getFirstView() const;
    /** @brief The model of the active view, or null. */
    Gq_MvModel* getActiveModel() const;
    /** @brief The model of the first view, or null. */
    Gq_MvModel* getFirstModel() const;
    /** @brief True once a close of this frame has been accepted (its deletion may still be pending). */
    bool isCloseAccepted() const;

    /** @brief The menus of the active view for this frame; null without an active view. */
    virtual Gq_MenuData* getMenuData();
    /**
     * @brief Takes the model's views out of the frame.
     * @return how many views went: when the frame shows nothing else it closes itself (after its close check)
     * and the result is its view count; otherwise the model's views are deleted one by one.
     */
    virtual int destroyModelViewsAndMaybeClose(Gq_MvModel* model);

    /** @brief The active view's chain, the frame's own table, then the application. */
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

    /** @brief This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** @brief The caption changed, through setCaption() or a direct window-title change. */
    void captionChanged(const QString& newCaption);

protected Q_SLOTS:
    /** @brief Renames the caption after the model's title, keeping the modification marker. */
    virtual void onModelTitleChanged(const QString& newTitle);
    /** @brief Adds or removes the modification marker. */
    virtual void onModelModificationChanged(bool isModified);
    /** @brief Carries out a command posted with postDoCmdRequest(). */
    virtual void onPostedDoCmdRequest(int cmdId);

protected:
    /** @brief Hands every view of this frame to the other frame, the same objects; this frame's list empties. */
    virtual void acquireViews(Gq_MvViewFrame* other);
    /** @brief Closes the frame; frames hosted in a sub-window close through it. @return whether it closed. */
    virtual bool closeFrame();
    /** @brief Appends a view (done by the view itself). */
    void addView(Gq_MvView* view);
    /** @brief Takes a view out of the list (done by the view itself). */
    void removeView(Gq_MvView* view);

    /** @brief Closes only when the documents shown agree (see the class). */
    void closeEvent(QCloseEvent* event) override;
    /** @brief Runs the first-show work once, then the base behaviour. */
    void showEvent(QShowEvent* event) override;
    /** @brief Reports caption changes with captionChanged(). */
    void changeEvent(QEvent* event) override;
    void initialize() override;
    QObject* getTargetObject() override;
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    friend class Gq_MvView;
    std::unique_ptr<Gq_MvViewFramePrivate> const d;
};
