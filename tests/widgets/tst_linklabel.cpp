// SPDX-License-Identifier: BSD-3-Clause
// The link label: hover signals, cursor and tool tip follow the text, and one click opens the address once.

#include "gqtest_main.h"

#include <Gq_LinkLabel.h>

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The browser of the test: a script that writes each argument it gets on a line of its own, named to the help
// manager through TVR_GUI_HTML_BROWSER_PATH, so that no real browser is ever started and each launch is counted.
struct RecordingBrowser
{
    RecordingBrowser()
    {
        QFile script(folder.filePath(QStringLiteral("browser")));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\" >> \"$0.log\"; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TVR_GUI_HTML_BROWSER_PATH", (script.fileName() + QStringLiteral(" %1")).toLocal8Bit());
    }
    ~RecordingBrowser() { qunsetenv("TVR_GUI_HTML_BROWSER_PATH"); }

    // The arguments of every launch so far, one a line.
    QStringList arguments() const
    {
        QFile log(folder.filePath(QStringLiteral("browser.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
};

// Lets a started program finish writing what it would write.
void settle()
{
    QTest::qWait(300);
}

// A wide label, so that there is room beside its text.
struct WideLink
{
    explicit WideLink(Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
        : label(QStringLiteral("Release notes"))
    {
        label.setAlignment(alignment);
        label.resize(400, 30);
        label.show();
        textWidth = label.fontMetrics().horizontalAdvance(label.text());
    }
    Gq_LinkLabel label;
    int textWidth = 0;
};

} // namespace

class tst_LinkLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksLikeALink();
    void hoverFollowsTheText_data();
    void hoverFollowsTheText();
    void oneClickOpensOnce();
    void clickBesideTheTextOpensNothing();
    void addressReachesTheBrowserAsWritten();
    void constructors();
};

void tst_LinkLabel::looksLikeALink()
{
    Gq_LinkLabel label(QStringLiteral("link"));
    QVERIFY(label.font().underline());
    QCOMPARE(label.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(label.hasMouseTracking());
    QCOMPARE(label.qObject(), static_cast<QObject*>(&label));
}

void tst_LinkLabel::hoverFollowsTheText_data()
{
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("left-aligned") << false;
    QTest::newRow("right-aligned") << true;
}

void tst_LinkLabel::hoverFollowsTheText()
{
    QFETCH(bool, rightAligned);
    WideLink link(rightAligned ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    link.label.setToolTip(QStringLiteral("Opens the notes"));
    QVERIFY(link.label.QLabel::toolTip().isEmpty()); // attached only while over the text
    QSignalSpy over(&link.label, &Gq_LinkLabel::mouseOverLink);
    QSignalSpy away(&link.label, &Gq_LinkLabel::mouseAwayFromLink);
    const QPoint onText(rightAligned ? 400 - link.textWidth / 2 : link.textWidth / 2, 15);
    const QPoint besideText(rightAligned ? 20 : 380, 15);

    QTest::mouseMove(&link.label, onText);
    QTRY_COMPARE(over.count(), 1);
    QCOMPARE(link.label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link.label.QLabel::toolTip(), QStringLiteral("Opens the notes"));
    QTest::mouseMove(&link.label, onText + QPoint(1, 0));
    QTest::mouseMove(&link.label, besideText);
    QTRY_COMPARE(away.count(), 1);
    QCOMPARE(over.count(), 1);
    QCOMPARE(link.label.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(link.label.QLabel::toolTip().isEmpty());
    QCOMPARE(link.label.toolTip(), QStringLiteral("Opens the notes"));

    // Leaving the widget altogether counts as leaving the text.
    QTest::mouseMove(&link.label, onText);
    QTRY_COMPARE(over.count(), 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link.label, &leave);
    QCOMPARE(away.count(), 2);
}

void tst_LinkLabel::oneClickOpensOnce()
{
    RecordingBrowser browser;
    WideLink link;
    link.label.setUrl(QStringLiteral("https://example.org/first"));
    link.label.setUrl(QStringLiteral("https://example.org/notes"));
    QCOMPARE(link.label.url(), QStringLiteral("https://example.org/notes"));
    QSignalSpy clicked(&link.label, &Gq_LinkLabel::mouseClicked);
    QTest::mouseClick(&link.label, Qt::LeftButton, Qt::NoModifier, QPoint(link.textWidth / 2, 15));
    QCOMPARE(clicked.count(), 1);
    QTRY_COMPARE(browser.arguments(), QStringList{QStringLiteral("https://example.org/notes")});
    // The right button opens nothing.
    QTest::mouseClick(&link.label, Qt::RightButton, Qt::NoModifier, QPoint(link.textWidth / 2, 15));
    QCOMPARE(clicked.count(), 1);
    settle();
    QCOMPARE(browser.arguments().size(), 1);
}

void tst_LinkLabel::clickBesideTheTextOpensNothing()
{
    RecordingBrowser browser;
    WideLink link;
    link.label.setUrl(QStringLiteral("https://example.org/notes"));
    QSignalSpy clicked(&link.label, &Gq_LinkLabel::mouseClicked);
    QTest::mouseClick(&link.label, Qt::LeftButton, Qt::NoModifier, QPoint(link.textWidth + 40, 15));
    QCOMPARE(clicked.count(), 0);
    // Without an address a click on the text is only a click.
    Gq_LinkLabel plain(QStringLiteral("no address"));
    plain.show();
    QSignalSpy plainClicked(&plain, &Gq_LinkLabel::mouseClicked);
    QTest::mouseClick(&plain, Qt::LeftButton, Qt::NoModifier, QPoint(5, plain.height() / 2));
    QCOMPARE(plainClicked.count(), 1);
    settle();
    QVERIFY(browser.arguments().isEmpty());
}

void tst_LinkLabel::addressReachesTheBrowserAsWritten()
{
    // Markup, a space and shell characters in an address are the address's own: one argument, as written.
    RecordingBrowser browser;
    WideLink link;
    const QString address = QStringLiteral("https://example.org/?a=<b>bold</b>&x=$(id) y");
    link.label.setUrl(address);
    QTest::mouseClick(&link.label, Qt::LeftButton, Qt::NoModifier, QPoint(link.textWidth / 2, 15));
    QTRY_COMPARE(browser.arguments(), QStringList{address});
}

void tst_LinkLabel::constructors()
{
    QLineEdit buddy;
    Gq_LinkLabel withBuddy(&buddy, QStringLiteral("&Address"), nullptr, "link");
    QCOMPARE(withBuddy.buddy(), &buddy);
    QCOMPARE(withBuddy.objectName(), QStringLiteral("link"));
    Gq_LinkLabel empty(nullptr, "empty");
    QVERIFY(empty.text().isEmpty());
    QVERIFY(empty.url().isEmpty());
}

GQ_TEST_MAIN(tst_LinkLabel)
#include "tst_linklabel.moc"
