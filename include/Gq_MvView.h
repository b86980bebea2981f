// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_MvCmdTarget.h"

#include <QWidget>

#include <memory>

class Gq_MenuData;
class Gq_MvModel;
class Gq_MvModelChange;
class Gq_MvViewFrame;
class Gq_MvViewPrivate;

/**
 * @brief The widget that shows one model inside a view frame.
 *
 * A view registers with its model and its frame when it is built and leaves both when it goes; the model deletes
 * itself after its last view (see Gq_MvModel). Commands reach a view through its frame; a view's own chain is
 * the view, its model and the model's factory.
 *
 * Keys that reach the view itself (not those a child editor consumes first) are looked up in a small table:
 *
 * | Keys           | Command                    |
 * |----------------|----------------------------|
 * | Ctrl+Insert    | "edit-copy"                |
 * | Shift+Insert   | "edit-paste"               |
 * | Shift+Delete   | "edit-cut"                 |
 * | Alt+Return     | "edit-object-properties"   |
 * | Delete         | "edit-delete"              |
 * | Keypad Delete  | "edit-delete"              |
 *
 * A command runs when the view's own chain has a handler for it. Every key that reaches the view is accepted
 * and goes no further up the widget tree, whether it ran a command or not.
 *
 * @code
 * class TextView : public Gq_MvView
 * {
 *     Q_OBJECT
 * public:
 *     TextView(Gq_MvModel* model, Gq_MvViewFrame* frame)
 *         : Gq_MvView(model, frame, frame)
 *     {
 *         auto* layout = new QVBoxLayout(this);
 *         layout->setContentsMargins(0, 0, 0, 0);
 *         layout->addWidget(m_editor = new QPlainTextEdit(this));
 *     }
 * protected:
 *     void onInitialUpdate() override { m_editor->setPlainText(static_cast<TextModel*>(getModel())->text()); }
 * private:
 *     QPlainTextEdit* m_editor = nullptr;
 * };
 * @endcode
 *
 * @note GUI thread only. The view holds its model and frame through guarded pointers: either may go first.
 */
class GQ_EXPORT Gq_MvView
    : public QWidget
    , public Gq_Initializable
    , public Gq_MvCmdTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MvView)

public:
    /**
     * @brief Builds the view and registers it with the model and the frame (either may be null).
     * @param model the model shown
     * @param frame the frame that lists the view; normally also the parent, or an ancestor of it
     * @param parent the parent widget
     * @param name the object name
     * @param flags window flags; the view is always deleted when it closes
     */
    Gq_MvView(Gq_MvModel* model, Gq_MvViewFrame* frame, QWidget* parent = nullptr, const char* name = nullptr,
              Qt::WindowFlags flags = {});
    ~Gq_MvView() override;

    /** @brief The model shown, or null (none given, or gone). */
    Gq_MvModel* getModel() const;
    /** @brief The frame that lists the view, or null. */
    Gq_MvViewFrame* getViewFrame() const;

    /** @brief The menus the model offers for this view in the frame; null without a model. */
    virtual Gq_MenuData* getMenuData(Gq_MvViewFrame* frame);
    /** @brief Records the frame that lists the view (used when views move between frames). */
    virtual void setViewFrame(Gq_MvViewFrame* frame);
    /**
     * @brief Brings the view forward: restores a minimized window or sub-window, makes the frame the active
     * window and gives the view the focus.
     */
    virtual void setActiveWindow();

    /** @brief The view's own table, then its model (and so the model's factory). */
    bool onCmdRequest(Gq_MvCmdRequest* request) override;

    /** @brief This object as a QObject. */
    QObject* qObject();

protected Q_SLOTS:
    /** @brief Carries out a command posted with postDoCmdRequest(). */
    virtual void onPostedDoCmdRequest(int cmdId);
    /** @brief Called for every change the model broadcasts; does nothing by default. */
    virtual void onModelChanged(Gq_MvModelChange* modelChange);

protected:
    /** @brief Called once, just before the view is first shown; does nothing by default. */
    virtual void onInitialUpdate();
    /** @brief Forgets the frame if it is the one given. */
    void clearViewFrame(Gq_MvViewFrame* frame);

    /** @brief Runs the command of the key table when the view's chain handles it; keeps every key. */
    void keyPressEvent(QKeyEvent* event) override;
    /** @brief Runs the first-show work once, then the base behaviour. */
    void showEvent(QShowEvent* event) override;
    void initialize() override;
    QObject* getTargetObject() override;
    /** @brief The factory's help file, for commands this view itself handles. */
    bool getCmdHelpFileNameAndTopic(int cmdId, QString& helpFileName, QString& topic) override;

private:
    friend class Gq_MvViewFrame;
    // Leaves the model now, while the widget itself may still wait for its deferred deletion.
    void detachFromModel();

    std::unique_ptr<Gq_MvViewPrivate> const d;
};
