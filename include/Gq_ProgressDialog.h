// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QDialog>

#include <memory>

class QPushButton;
class Gq_ProgressBar;
class Gq_ProgressDialogPrivate;

/**
 * @brief A dialog with a progress bar, a text, Cancel and Help buttons, and the percentage in its caption.
 *
 * The caption reads "<caption> [<percentage>]" and is rebuilt by setCaption(), step() and reset() (not by
 * setProgress()). When the progress reaches the total steps, complete() is emitted and onComplete() closes the
 * dialog as accepted. Cancel (the button, Escape, or closing the window) runs onCancel(), which emits cancel()
 * and asks "Do you want to cancel this operation?"; Yes closes the dialog as rejected, No leaves the work
 * running.
 *
 * A dialog made with the first constructor routes Cancel through cancelClick(), which emits cancel() before
 * onCancel() emits it again: listeners of that dialog hear cancel() twice per Cancel, and programs written for
 * it count on that. A dialog made with the caption constructor runs onCancel() directly.
 *
 * @code
 * Gq_ProgressDialog progress(tr("Sorting"), this);
 * progress.setTotalSteps(chunks);
 * bool cancelled = false;
 * // cancel() comes before the user is asked; the work stops once the user confirms and the dialog is rejected.
 * connect(&progress, &QDialog::rejected, [&] { cancelled = true; });
 * progress.show();
 * for (int i = 0; i < chunks && !cancelled; ++i) {
 *     sortChunk(i);
 *     progress.step();
 *     QCoreApplication::processEvents();
 * }
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ProgressDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ProgressDialog)

public:
    /**
     * @brief A dialog captioned "Progress Dialog"; Cancel goes through cancelClick().
     * @param name the object name, "Gq_ProgressDialog" when null
     * @param flags empty flags give a dialog with title bar, system menu and close button
     */
    explicit Gq_ProgressDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                               Qt::WindowFlags flags = {});
    /** @brief A dialog with the given caption; Cancel runs onCancel() directly. */
    explicit Gq_ProgressDialog(const QString& caption, QWidget* parent = nullptr, const char* name = nullptr,
                               bool modal = false, Qt::WindowFlags flags = {});
    ~Gq_ProgressDialog() override;

    void setCaption(const char* caption);
    void setCaption(const QString& caption);
    /** @return The caption as given, without the percentage. */
    QString getCaption() const;
    void setText(const char* text);
    void setText(const QString& text);
    QString getText() const;

    void setTotalSteps(int totalSteps);
    int getTotalSteps() const;
    /** @brief Sets the progress (ignored outside the range); emits complete() when it equals the total. */
    void setProgress(int progress);
    void setProgress(int progress, int totalSteps);
    int getProgress() const;
    QString getProgressString() const;
    /** @brief Adds one to the progress, rebuilds the caption, and emits complete() when done. */
    void step();
    /** @brief Pulses the bar's background. */
    void tick();
    /** @brief Clears the progress and the pulse, and rebuilds the caption. */
    void reset();

    void showCancel(bool show);
    void showHelp(bool show);

    Gq_ProgressBar* getProgressBar() const;
    QPushButton* getCancelButton() const;
    QPushButton* getHelpButton() const;

    QObject* qObject();

public Q_SLOTS:
    /** @brief Emits cancel(), then asks whether to cancel and closes the dialog (rejected) on Yes. */
    virtual void onCancel();
    /** @brief Called for the Help button after help(); does nothing by default. */
    virtual void onHelp();
    /** @brief Called on complete(); closes the dialog (accepted) by default. */
    virtual void onComplete();

Q_SIGNALS:
    void cancel();
    void help();
    void complete();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void cancelClick();
    void helpClick();

private:
    void build(const QString& caption, const char* name, bool modal);
    void updateCaption();
    void emitCompleteIfDone();

    std::unique_ptr<Gq_ProgressDialogPrivate> const d;
};
