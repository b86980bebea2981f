// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QWidget>

#include <memory>

class QProgressBar;
class Gq_ProgressBarPrivate;

/**
 * @brief A progress bar whose background pulses on every tick().
 *
 * The bar shows the percentage centred on one line. tick() walks the background colour 5 % lighter or darker
 * per call between two luminance bounds (125 and 200, luminance (11 R + 16 G + 5 B) / 32), so that work which
 * makes no measurable progress still shows life; reset() brings back the colour of construction. Nothing
 * moves by itself: the program calls step(), setProgress() or tick().
 *
 * @code
 * Gq_ProgressBar bar(rows.size(), statusBar());
 * for (const Row& row : rows) {
 *     process(row);
 *     bar.step();
 * }
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ProgressBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ProgressBar)

public:
    /** A bar of 100 steps. A null name gives "Gq_ProgressBar". */
    explicit Gq_ProgressBar(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    /**
     * @brief A bar of that many steps, with no progress yet.
     * @param totalSteps the progress that means done; 0 gives a busy indicator
     * @param parent the parent widget, or null
     * @param name the object name; null gives "Gq_ProgressBar"
     * @param flags the widget's window flags
     */
    explicit Gq_ProgressBar(int totalSteps, QWidget* parent = nullptr, const char* name = nullptr,
                            Qt::WindowFlags flags = {});
    ~Gq_ProgressBar() override;

    /** @brief Sets the progress that means done (0 gives a busy indicator); a progress now beyond it is cleared. */
    void setTotalSteps(int totalSteps);
    /** @return The progress that means done. */
    int getTotalSteps() const;
    /** @brief Sets the progress; a value outside 0 to the total steps is ignored. */
    void setProgress(int progress);
    /** @brief Sets the total steps first, then the progress, as the two setters do. */
    void setProgress(int progress, int totalSteps);
    /** @return The progress, -1 before any or after reset(). */
    int getProgress() const;
    /** @return The text shown, such as "33%" (truncated); empty before any progress. */
    QString getProgressString() const;
    /** @brief Adds one to the progress. */
    void step();
    /** @brief Moves the background colour one pulse further. */
    void tick();
    /** @brief Clears the progress and brings back the background colour of construction. */
    void reset();

    /** @brief The toolkit bar inside ("Gq_ProgressBarBar"). */
    QProgressBar* getBar() const;

    /** This object as a QObject. */
    QObject* qObject();

private:
    std::unique_ptr<Gq_ProgressBarPrivate> const d;
};
