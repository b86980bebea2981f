// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QWidget>

#include <memory>

class QLabel;
class Gq_ProgressHeartbeatPrivate;

/**
 * @brief A small 16x16 animation for work of unknown length: each tick() shows the next of four frames.
 *
 * @code
 * auto* heartbeat = new Gq_ProgressHeartbeat(statusBar());
 * statusBar()->addPermanentWidget(heartbeat);
 * while (scanning())
 *     heartbeat->tick();
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ProgressHeartbeat : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ProgressHeartbeat)

public:
    /**
     * @brief A heartbeat showing frame 1.
     * @param parent the parent widget, or null
     * @param name the object name; null gives "Gq_ProgressHeartbeat"
     * @param flags the widget's window flags
     */
    explicit Gq_ProgressHeartbeat(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Gq_ProgressHeartbeat() override;

    /** @brief Shows the next frame (1, 2, 3, 4, then 1 again). */
    void tick();
    /** @brief Shows frame 1. */
    void reset();
    /** @return The frame shown, 1 to 4. */
    int getFrame() const;
    /** @brief The label that shows the frames ("Gq_ProgressHeartbeatGraphic"). */
    QLabel* getGraphic() const;

    /** This object as a QObject. */
    QObject* qObject();

private:
    std::unique_ptr<Gq_ProgressHeartbeatPrivate> const d;
};
