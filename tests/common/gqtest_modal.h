// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// Answers modal dialogs as a user would: once the dialog is up, a function of the test looks at it and closes it.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace GqTest {

// Watches for the next modal widget and hands it to the answer function once it shows. Destroying the watcher
// stops the watch.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            m_poll.stop();
            ++m_answered;
            m_answer(modal);
        });
        m_poll.start();
    }

    int answered() const { return m_answered; }

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
    int m_answered = 0;
};

} // namespace GqTest
