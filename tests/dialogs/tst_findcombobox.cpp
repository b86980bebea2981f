// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_CommandPosterService.h"
#include "Gq_FindComboBox.h"
#include "Gq_FindSettings.h"
#include "Gq_SearchStringService.h"
#include "Gq_Settings.h"
#include "gqtest_main.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// What a program registers to hear the find box: the texts handed over and the commands posted, in order.
struct Heard
{
    // Both fakes append here, each entry starting with "text:" or "post:", so the order of text
    // and command across the two services is kept.
    QStringList events;
};

class FakeSearchString : public Gq_SearchStringService
{
public:
    explicit FakeSearchString(Heard& heard)
        : m_heard(heard)
    {
    }
    ~FakeSearchString() override = default;

    // Answers only for its own interface id and gives null for any other.
    RozO::Interface* QueryInterface(const Port::XUID& iid) override { return iid == IID ? this : nullptr; }
    void SetSearchString(const char* text) override
    {
        // The text is decoded as UTF-8, so the "beyond ascii" row checks that "Maß" arrives
        // unchanged.
        m_heard.events << QStringLiteral("text:") + QString::fromUtf8(text);
    }

private:
    Heard& m_heard;
};

class FakeCommandPoster : public Gq_CommandPosterService
{
public:
    explicit FakeCommandPoster(Heard& heard)
        : m_heard(heard)
    {
    }
    ~FakeCommandPoster() override = default;

    RozO::Interface* QueryInterface(const Port::XUID& iid) override { return iid == IID ? this : nullptr; }
    // The command name is taken as Latin-1.
    void PostCommand(const char* name) override { m_heard.events << QStringLiteral("post:") + QLatin1String(name); }

private:
    Heard& m_heard;
};

// Registers both services for one test and takes them out again.
class RegisteredServices
{
public:
    // heard is declared before the two fakes, so it is built before they take a reference to it.
    RegisteredServices()
        : m_searchString(heard)
        , m_poster(heard)
    {
        RozO::InstanceTable::GetInstance().Register(&m_searchString);
        RozO::InstanceTable::GetInstance().Register(&m_poster);
    }
    // Unregistering on destruction keeps the fakes out of later tests, such as the one that runs
    // without services.
    ~RegisteredServices()
    {
        RozO::InstanceTable::GetInstance().Unregister(&m_searchString);
        RozO::InstanceTable::GetInstance().Unregister(&m_poster);
    }

    Heard heard;

private:
    FakeSearchString m_searchString;
    FakeCommandPoster m_poster;
};

QStringList findOf(const QString& text)
{
    // What one find should produce: the text handed over first, then the command posted.
    return {QStringLiteral("text:") + text, QStringLiteral("post:edit-find-from-combobox")};
}

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

class tst_FindComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void namesItsCommandWithOneString();
    void showsTheSharedHistory();
    void returnRunsTheFindOnce_data();
    void returnRunsTheFindOnce();
    void pickFromTheListRunsTheFindOnce();
    void withoutServicesOnlyKeepsItsHistory();
    void everyBoxFollowsTheHistory();
    void boxWithoutSettingsKeepsItsOwnList();
    void isFortyFiveDotsWide();
};

void tst_FindComboBox::init()
{
    // Clears the "find" history in the "Gq" store before each test, so the shared history starts
    // empty.
    QVERIFY(Gq_Settings("Gq", true, true, true).removeEntry(QStringLiteral("find")));
}

void tst_FindComboBox::namesItsCommandWithOneString()
{
    QCOMPARE(QByteArray(Gq_FindComboBox::editFindFromComboBoxName()), QByteArray("edit-find-from-combobox"));
    QCOMPARE(Gq_FindComboBox::editFindFromComboBoxName(), Gq_FindComboBox::editFindFromComboBoxName());
}

void tst_FindComboBox::showsTheSharedHistory()
{
    // History is shown newest first: "older" added before "newer" lists as "newer", "older".
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("older"));
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("newer"));
    Gq_FindComboBox box;
    QVERIFY(box.isEditable());
    QCOMPARE(box.insertPolicy(), QComboBox::NoInsert);
    QVERIFY(!box.duplicatesEnabled());
    QCOMPARE(itemsOf(box), QStringList({"newer", "older"}));
    QCOMPARE(box.objectName(), QStringLiteral("Gq_FindComboBox"));
    // The second constructor argument replaces the default object name.
    QCOMPARE(Gq_FindComboBox(nullptr, "toolBarFind").objectName(), QStringLiteral("toolBarFind"));
}

void tst_FindComboBox::returnRunsTheFindOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("toLineEdit"); // the key sent to the line edit itself, or to the box (the focus widget)
    const struct
    {
        const char* row;
        QString typed;
    } rows[] = {{"new text", QStringLiteral("bearing")},
                {"a listed text", QStringLiteral("shaft")},
                {"start of a listed text", QStringLiteral("sha")},
                {"listed text in other case", QStringLiteral("SHAFT")},
                {"beyond ascii", QStringLiteral("Maß")}};
    // Five texts, each sent to the box and to its line edit, make ten rows.
    for (const auto& row : rows) {
        QTest::addRow("%s, to the box", row.row) << row.typed << false;
        QTest::addRow("%s, to the line edit", row.row) << row.typed << true;
    }
}

void tst_FindComboBox::returnRunsTheFindOnce()
{
    QFETCH(QString, typed);
    QFETCH(bool, toLineEdit);
    // "shaft" in the history lets the box match or complete the "shaft", "sha" and "SHAFT" rows;
    // the text handed over must still be exactly what was typed.
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("shaft"));
    RegisteredServices services;
    Gq_FindComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Cleared first because the box starts out showing the newest history entry.
    box.lineEdit()->clear();
    QWidget* receiver = toLineEdit ? static_cast<QWidget*>(box.lineEdit()) : &box;
    QTest::keyClicks(receiver, typed);
    QTest::keyClick(receiver, Qt::Key_Return);
    // Lets any queued handling run before checking that only one find took place.
    QCoreApplication::processEvents();

    QCOMPARE(services.heard.events, findOf(typed));
    // The box adds nothing itself; the program adds the text once its search has run.
    QCOMPARE(itemsOf(box), QStringList{"shaft"});
    QCOMPARE(box.currentText(), typed);
}

void tst_FindComboBox::pickFromTheListRunsTheFindOnce()
{
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("first"));
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("second"));
    RegisteredServices services;
    Gq_FindComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QAbstractItemView* list = box.view();
    QTRY_VERIFY(list->isVisible());
    // Row 1 is "first", because the newer "second" is listed at row 0.
    list->setCurrentIndex(box.model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCoreApplication::processEvents();

    QCOMPARE(services.heard.events, findOf(QStringLiteral("first")));
    QCOMPARE(box.currentText(), QStringLiteral("first"));
}

void tst_FindComboBox::withoutServicesOnlyKeepsItsHistory()
{
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("kept"));
    Gq_FindComboBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("lost"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    // With no services registered, Return adds nothing to the box or to the shared history.
    QCOMPARE(itemsOf(box), QStringList{"kept"});
    QCOMPARE(Gq_FindSettings::getInstance()->getPastFindStrings(), QStringList{"kept"});
}

void tst_FindComboBox::everyBoxFollowsTheHistory()
{
    Gq_FindComboBox first;
    Gq_FindComboBox second;
    // init emptied the history, so a new box starts with no items.
    QCOMPARE(first.count(), 0);

    // As a program does once the text from one box has been searched for.
    RegisteredServices services;
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTest::keyClicks(first.lineEdit(), QStringLiteral("gear"));
    QTest::keyClick(first.lineEdit(), Qt::Key_Return);
    // The test adds to the history itself, as a program would after its search; the box itself
    // adds nothing.
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("gear"));
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("axle, front"));

    const QStringList history{"axle, front", "gear"};
    QCOMPARE(itemsOf(first), history);
    QCOMPARE(itemsOf(second), history);
    // The current text of a box follows the newest entry, even in a box the user never touched.
    QCOMPARE(second.currentText(), QStringLiteral("axle, front"));
    // A box made later starts with the same list.
    QCOMPARE(itemsOf(Gq_FindComboBox()), history);
}

void tst_FindComboBox::boxWithoutSettingsKeepsItsOwnList()
{
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("shared"));
    // The third argument, false, keeps the box off the shared history: it starts empty and shared
    // additions never reach it.
    Gq_FindComboBox box(nullptr, nullptr, false);
    QCOMPARE(box.count(), 0);
    box.addItem(QStringLiteral("own"));
    Gq_FindSettings::getInstance()->addFindString(QStringLiteral("shared too"));
    QCOMPARE(itemsOf(box), QStringList{"own"});
}

void tst_FindComboBox::isFortyFiveDotsWide()
{
    Gq_FindComboBox box;
    QFont font = box.font();
    // Enlarges the font so the check shows that the width follows the box's own font.
    font.setPointSize(font.pointSize() + 6);
    box.setFont(font);
    // The expected width is 45 times the advance of '.'; a 4-pixel dot, for example, gives 180.
    const int width = QFontMetrics(font).horizontalAdvance(QLatin1Char('.')) * 45;
    QVERIFY(width > 0);
    QCOMPARE(box.sizeHint().width(), width);
    QCOMPARE(box.minimumSizeHint().width(), width);
    // The height stays the combo box's own.
    QComboBox plain;
    plain.setEditable(true);
    plain.setFont(font);
    // Only the width changes: the height matches that of a plain editable combo box with the same
    // font.
    QCOMPARE(box.sizeHint().height(), plain.sizeHint().height());
}

GQ_TEST_MAIN(tst_FindComboBox)
#include "tst_findcombobox.moc"
