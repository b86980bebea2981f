// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QMessageBox>
#include <QString>

#include <memory>

class Gq_MessageBoxPrivate;

/**
 * Qt's message box with the library's two defaults: a null parent becomes the application's active window, and
 * an empty caption becomes the application's name.
 *
 * Buttons are given as codes: a QMessageBox::StandardButton (Ok, Cancel, Yes, No, ...; 0 for no button), to
 * which QMessageBox::Default marks the button that Return presses and QMessageBox::Escape the button that
 * Escape presses (without one, Escape presses the only button, or a Cancel or No button). The codes are Qt's
 * current values, not the small numbers of older toolkits, so write them by name. A box run with exec() returns
 * the code of the button clicked, without its flags.
 *
 * Texts are shown as Qt guesses them (rich text when they look like markup), which suits the program's own
 * messages, markup included. A text that carries outside data, such as a file name, a window title, a help topic
 * or another program's output, must never be guessed: a file named "\<b\>x\</b\>.txt" would show a bold "x". Wrap
 * such a text in Gq_MessageBox::PlainText, which every static function takes in place of the text, and it is
 * shown exactly as written, markup characters, line breaks and all. Inside text that is meant as rich text,
 * escape every outside value with QString::toHtmlEscaped() instead. The library itself puts every outside text
 * it shows into plain-text boxes.
 *
 * @code
 * Gq_MessageBox::warning(Gq_MessageBox::PlainText(tr("Cannot open %1.").arg(fileName)), Gq_MessageBox::Ok);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MessageBox : public QMessageBox
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_MessageBox)

public:
    /**
     * @brief A message text shown as written, never taken for markup.
     *
     * Wrap every text that contains outside data (file names, titles, help topics, output of other programs).
     */
    struct PlainText
    {
        /** @param plainText the text, shown as written */
        explicit PlainText(const QString& plainText)
            : text(plainText)
        {
        }
        QString text; ///< The text as written.
    };

    /** Empty flags give the usual message-box window. The box is modal when run with exec() whatever the flag. */
    Gq_MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon, int button0, int button1,
                  int button2, QWidget* parent = nullptr, const char* name = nullptr, bool modal = true,
                  Qt::WindowFlags flags = {});
    /** The caption is the application's name. */
    Gq_MessageBox(const QString& text, QMessageBox::Icon icon, int button0, int button1, int button2,
                  QWidget* parent = nullptr, const char* name = nullptr, bool modal = true, Qt::WindowFlags flags = {});
    ~Gq_MessageBox() override;

    /**
     * Each shows a box over the active window, captioned with the application's name, and returns the code of
     * the button clicked (without flags), or 0 when the box was closed without one. Without any button the box
     * has an OK button.
     */
    static int information(const QString& text, int button0, int button1 = 0, int button2 = 0);
    /** As information(), with the question icon. */
    static int question(const QString& text, int button0, int button1 = 0, int button2 = 0);
    /** As information(), with the warning icon. */
    static int warning(const QString& text, int button0, int button1 = 0, int button2 = 0);
    /** As information(), with the critical icon. */
    static int critical(const QString& text, int button0, int button1 = 0, int button2 = 0);
    /** As information() with codes, the text shown as written. */
    static int information(const PlainText& text, int button0, int button1 = 0, int button2 = 0);
    /** As question() with codes, the text shown as written. */
    static int question(const PlainText& text, int button0, int button1 = 0, int button2 = 0);
    /** As warning() with codes, the text shown as written. */
    static int warning(const PlainText& text, int button0, int button1 = 0, int button2 = 0);
    /** As critical() with codes, the text shown as written. */
    static int critical(const PlainText& text, int button0, int button1 = 0, int button2 = 0);

    /**
     * Each shows a box with up to three buttons of the given texts and returns the index (0 to 2) of the button
     * clicked, or -1 when the box was closed without one. The first button is always there ("OK" when its text is
     * empty); the others only with a text. The default and escape buttons are given by index; an escape index
     * of -1 names none (Escape then presses the only button of a one-button box, and does nothing otherwise).
     */
    static int information(const QString& text, const QString& button0Text = QString(),
                           const QString& button1Text = QString(), const QString& button2Text = QString(),
                           int defaultButton = 0, int escapeButton = -1);
    /** As information() with button texts, with the question icon. */
    static int question(const QString& text, const QString& button0Text = QString(),
                        const QString& button1Text = QString(), const QString& button2Text = QString(),
                        int defaultButton = 0, int escapeButton = -1);
    /** As information() with button texts, with the warning icon. */
    static int warning(const QString& text, const QString& button0Text = QString(),
                       const QString& button1Text = QString(), const QString& button2Text = QString(),
                       int defaultButton = 0, int escapeButton = -1);
    /** As information() with button texts, with the critical icon. */
    static int critical(const QString& text, const QString& button0Text = QString(),
                        const QString& button1Text = QString(), const QString& button2Text = QString(),
                        int defaultButton = 0, int escapeButton = -1);
    /** As information() with button texts, the text shown as written. */
    static int information(const PlainText& text, const QString& button0Text = QString(),
                           const QString& button1Text = QString(), const QString& button2Text = QString(),
                           int defaultButton = 0, int escapeButton = -1);
    /** As question() with button texts, the text shown as written. */
    static int question(const PlainText& text, const QString& button0Text = QString(),
                        const QString& button1Text = QString(), const QString& button2Text = QString(),
                        int defaultButton = 0, int escapeButton = -1);
    /** As warning() with button texts, the text shown as written. */
    static int warning(const PlainText& text, const QString& button0Text = QString(),
                       const QString& button1Text = QString(), const QString& button2Text = QString(),
                       int defaultButton = 0, int escapeButton = -1);
    /** As critical() with button texts, the text shown as written. */
    static int critical(const PlainText& text, const QString& button0Text = QString(),
                        const QString& button1Text = QString(), const QString& button2Text = QString(),
                        int defaultButton = 0, int escapeButton = -1);

    /**
     * An information box captioned "DEBUG" with the text and an OK button; returns QMessageBox::Ok once it is
     * pressed.
     */
    static int debug(const QString& text);
    /** As debug(), the text shown as written. */
    static int debug(const PlainText& text);

    /** This object as a QObject. */
    QObject* qObject();

private:
    std::unique_ptr<Gq_MessageBoxPrivate> d;
};
