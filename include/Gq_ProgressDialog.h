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
     * @param parent the parent widget, or null
     * @param name the object name, "Gq_ProgressDialog" when null
     * @param modal whether the dialog is modal when shown
     * @param flags empty flags give a dialog with title bar, system menu and close button
     */
    explicit Gq_ProgressDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                               Qt::WindowFlags flags = {});
    /** @brief A dialog with the given caption; Cancel runs onCancel() directly. */
    explicit Gq_ProgressDialog(const QString& caption, QWidget* parent = nullptr, const char* name = nullptr,
                               bool modal = false, Qt::WindowFlags flags = {});
    ~Gq_ProgressDialog() override;

    /** @brief Sets the caption from UTF-8 text; see setCaption(const QString&). */
    void setCaption(const char* caption);
    /** @brief Sets the caption and rebuilds the window title with the percentage. */
    void setCaption(const QString& caption);
    /** @return The caption as given, without the percentage. */
    QString getCaption() const;
    /** @brief Sets the text under the bar from UTF-8 text. */
    void setText(const char* text);
    /** @brief Sets the text shown under the bar. */
    void setText(const QString& text);
    /** @return The text shown under the bar. */
    QString getText() const;

    /** @brief Sets the progress that means done; emits nothing, even if the progress now equals it. */
    void setTotalSteps(int totalSteps);
    /** @return The progress that means done. */
    int getTotalSteps() const;
    /** @brief Sets the progress (ignored outside the range); emits complete() when it equals the total. */
    void setProgress(int progress);
    /** @brief Sets the total steps, then the progress; emits complete() when the progress then equals the total. */
    void setProgress(int progress, int totalSteps);
    /** @return The progress, -1 before any or after reset(). */
    int getProgress() const;
    /** @return The percentage the bar shows, such as "33%"; empty before any progress. */
    QString getProgressString() const;
    /** @brief Adds one to the progress, rebuilds the caption, and emits complete() when done. */
    void step();
    /** @brief Pulses the bar's background. */
    void tick();
    /** @brief Clears the progress and the pulse, and rebuilds the caption. */
    void reset();

    /** @brief Shows or hides the Cancel button; while it is hidden, Escape and the close button do nothing. */
    void showCancel(bool show);
    /** @brief Shows or hides the Help button. */
    void showHelp(bool show);

    /** @return The dialog's bar ("Gq_ProgressDialogBar"), owned by the dialog. */
    Gq_ProgressBar* getProgressBar() const;
    /** @return The Cancel button ("Gq_ProgressDialogCancel"), the default button; owned by the dialog. */
    QPushButton* getCancelButton() const;
    /** @return The Help button ("Gq_ProgressDialogHelp"), owned by the dialog. */
    QPushButton* getHelpButton() const;

    /** This object as a QObject. */
    QObject* qObject();

public Q_SLOTS:
    /** @brief Emits cancel(), then asks whether to cancel and closes the dialog (rejected) on Yes. */
    virtual void onCancel();
    /** @brief Called for the Help button after help(); does nothing by default. */
    virtual void onHelp();
    /** @brief Called on complete(); closes the dialog (accepted) by default. */
    virtual void onComplete();

Q_SIGNALS:
    /** The user asked to cancel, before being asked to confirm; twice per Cancel with the first constructor. */
    void cancel();
    /** The Help button was clicked; onHelp() runs next. */
    void help();
    /** The progress reached the total steps, by setProgress() or step(); onComplete() is connected to it. */
    void complete();

protected:
    /** Escape clicks Cancel (so the user is asked) instead of rejecting at once; nothing when Cancel is unusable. */
    void keyPressEvent(QKeyEvent* event) override;
    /**
     * The window's close button clicks Cancel instead of closing (nothing when Cancel is hidden or disabled); a
     * close by the program goes through.
     */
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
