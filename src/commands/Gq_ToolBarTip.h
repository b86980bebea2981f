// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QToolBar;

// The tool tip of every item of one tool bar: it asks the command manager for the command of the item under
// the mouse (a tool button's own, or the one associated with another widget) and shows that command's tool
// tip, putting its status-line text into the status bar. It watches the tool bar, which receives the tool-tip
// events of items without a tip of their own, disabled buttons included.
class Gq_ToolBarTip : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ToolBarTip)

public:
    explicit Gq_ToolBarTip(QToolBar* toolBar);
    ~Gq_ToolBarTip() override;

    // Shows the tip of the item at the position (in tool-bar coordinates); false when there is none. The
    // manager's receivers may delete the item or the whole tool bar (and with it this tip) meanwhile; true then.
    bool maybeTip(const QPoint& pos, const QPoint& globalPos);
    // Whether a status-line text was shown since the last call.
    bool takeStatusLineTextShown();

    QObject* qObject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Not a QPointer<QToolBar>: the filter still sees events while the tool bar is being destroyed, when it is
    // no longer a QToolBar.
    QPointer<QObject> m_toolBar;
    bool m_statusLineTextShown = false;
};
