// SPDX-License-Identifier: BSD-3-Clause
// The progress dialog on a real X server: closing its window as a window manager does (WM_DELETE_WINDOW) is the
// user's Cancel and asks first; a close by the program is not.

#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <Gq_ProgressDialog.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtGui/qguiapplication_platform.h>

// Xlib comes last: its macros (KeyPress, None, ...) would clash with Qt's names in the headers above.
#include <X11/Xlib.h>

class tst_ProgressDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowManagerCloseAsksAsCancelDoes_data();
    void windowManagerCloseAsksAsCancelDoes();

private:
    void closeFromWindowManager(QWidget* window);

    Display* m_display = nullptr;
};

void tst_ProgressDialog::initTestCase()
{
    if (qEnvironmentVariableIsSet("GQ_XVFB_MISSING"))
        return QTest::qSkip("Xvfb is not installed (no xvfb-run): the X11 window tests need a private X server",
                            __FILE__, __LINE__);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QTest::qSkip("the X11 window tests need Qt's xcb platform", __FILE__, __LINE__);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_display = x11 ? x11->display() : nullptr;
    QVERIFY(m_display);
}

// What a window manager sends when the user clicks the window's close button.
void tst_ProgressDialog::closeFromWindowManager(QWidget* window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window->winId());
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, event.xclient.window, False, NoEventMask, &event);
    XSync(m_display, False);
}

void tst_ProgressDialog::windowManagerCloseAsksAsCancelDoes_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes closes") << true;
    QTest::newRow("no keeps the work running") << false;
}

void tst_ProgressDialog::windowManagerCloseAsksAsCancelDoes()
{
    QFETCH(bool, confirm);
    Gq_ProgressDialog dialog(QStringLiteral("Work"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy cancel(&dialog, &Gq_ProgressDialog::cancel);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    GqTest::ModalAnswerer answerer([confirm](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    closeFromWindowManager(&dialog);
    QTRY_COMPARE(answerer.answered(), 1);
    QTRY_COMPARE(cancel.count(), 1);
    QCOMPARE(rejected.count(), confirm ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !confirm);
    if (!confirm) {
        QVERIFY(dialog.close()); // the program's own close goes through without a question
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(cancel.count(), 1);
    }
}

GQ_TEST_MAIN(tst_ProgressDialog)
#include "tst_progressdialog_x11.moc"
