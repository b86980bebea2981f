// SPDX-License-Identifier: BSD-3-Clause
// The colour picker: its standard palettes, and custom colours kept across runs without deleted ones coming back.

#include "gqtest_main.h"

#include <Gq_ColorPicker.h>
#include <Gq_Settings.h>

#include <QFrame>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Where the custom colours live: the product's store, common to its applications.
QString customColorKey(int index)
{
    // Index 2, for example, gives the store path followed by "/ColorPickerCustomColors-2".
    return Gq_Settings(Gq_Settings::InstalledProduct, nullptr, true, false, true).getStorePath()
        + QStringLiteral("/ColorPickerCustomColors-%1").arg(index);
}

// Writes out what the stores hold, so that a raw QSettings object sees it.
void flushStores()
{
    // The QSettings object is destroyed at the end of this function, which makes Qt write out its
    // contents.
    QSettings qs(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    Gq_Settings().initQSettings(qs, QString());
}

QVariant readRaw(int index)
{
    // Flushing first makes the raw read see values written through Gq_Settings.
    flushStores();
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName())
        .value(customColorKey(index));
}

void writeRaw(int index, const QString& value)
{
    flushStores();
    // The temporary QSettings is destroyed at the end of the statement, which writes the value
    // out.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName())
        .setValue(customColorKey(index), value);
}

} // namespace

class tst_ColorPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standardPalettes_data();
    void standardPalettes();
    void defaultEntryLeadsWhenVisible();
    void paletteOrderAndNames();
    void outOfRangeEntriesAreEmpty();
    void customColorsLoadOncePerProcess();
    void savingTheSameColorsTwiceWritesOnce();
    void deletedCustomColorsDoNotComeBack();
    void currentColorAndPopup();
};

// Runs once, before the other slots, so every picker the process builds sees these five entries.
void tst_ColorPicker::initTestCase()
{
    // As an earlier run left them: three colours, then an entry that names no colour, then one more.
    writeRaw(0, QStringLiteral("#102030"));
    writeRaw(1, QStringLiteral("#a0b0c0"));
    writeRaw(2, QStringLiteral("#ffffff"));
    // Entry 3 parses as no colour; customColorsLoadOncePerProcess expects loading to stop here, so
    // entry 4 is not loaded.
    writeRaw(3, QStringLiteral("not a colour"));
    writeRaw(4, QStringLiteral("#000000"));
}

void tst_ColorPicker::standardPalettes_data()
{
    QTest::addColumn<int>("initColors");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("last");
    QTest::newRow("17") << int(Gq_ColorPicker::Colors17) << 17 << QColor(Qt::black) << QColor(0xc0, 0xc0, 0xc0);
    QTest::newRow("40") << int(Gq_ColorPicker::Colors40) << 40 << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("70") << int(Gq_ColorPicker::Colors70) << 70 << QColor(255, 255, 255) << QColor(64, 0, 44);
    // 9 matches no InitColors value; the picker is expected to fall back to the 40-colour palette.
    QTest::newRow("unknown value gives 40") << 9 << 40 << QColor(0, 0, 0) << QColor(255, 255, 255);
}

void tst_ColorPicker::standardPalettes()
{
    QFETCH(int, initColors);
    QFETCH(int, count);
    QFETCH(QColor, first);
    QFETCH(QColor, last);
    Gq_ColorPicker picker{Gq_ColorPicker::InitColors(initColors)};
    QCOMPARE(picker.count(), count);
    QCOMPARE(picker.color(0), first);
    QCOMPARE(picker.color(count - 1), last);
    // A picker built only from a palette choice has no visible default entry.
    QVERIFY(!picker.isDefaultColorVisible());
    // Replacing the palette replaces it; nothing is appended.
    picker.setStandardColors70();
    QCOMPARE(picker.count(), 70);
    picker.setStandardColors17();
    QCOMPARE(picker.count(), 17);
    picker.setStandardColors40();
    QCOMPARE(picker.count(), 40);
}

void tst_ColorPicker::defaultEntryLeadsWhenVisible()
{
    Gq_ColorPicker withDefault(nullptr, "picker", true, true);
    QVERIFY(withDefault.isDefaultColorVisible());
    QCOMPARE(withDefault.objectName(), QStringLiteral("picker"));
    // 41 is the 40 palette colours plus the "Default" entry at index 0, which pushes black to
    // index 1.
    QCOMPARE(withDefault.count(), 41); // built without a palette choice: the 40 colours
    QCOMPARE(withDefault.text(0), QStringLiteral("Default"));
    QVERIFY(!withDefault.color(0).isValid());
    QCOMPARE(withDefault.color(1), QColor(0, 0, 0));
    // 18 is the 17 palette colours plus the default entry; the colour dialog is switched off here.
    Gq_ColorPicker columns(8, Gq_ColorPicker::Colors17, nullptr, nullptr, false, true);
    QCOMPARE(columns.count(), 18);
    QCOMPARE(columns.getColumns(), 8);
    QVERIFY(!columns.isColorDialogEnabled());
}

void tst_ColorPicker::paletteOrderAndNames()
{
    Gq_ColorPicker picker(Gq_ColorPicker::Colors17);
    const QColor expected[] = {Qt::black,  Qt::white,      Qt::red,  Qt::darkRed,  Qt::green,    Qt::darkGreen,
                               Qt::blue,   Qt::darkBlue,   Qt::cyan, Qt::darkCyan, Qt::magenta,  Qt::darkMagenta,
                               Qt::yellow, Qt::darkYellow, Qt::gray, Qt::darkGray, Qt::lightGray};
    for (int i = 0; i < 17; ++i)
        QCOMPARE(picker.color(i), expected[i]);
    // Qt::gray is (160, 160, 164), not a mid grey.
    QCOMPARE(picker.color(14), QColor(0xa0, 0xa0, 0xa4)); // gray as the toolkit has always had it
    QCOMPARE(picker.text(13), QStringLiteral("darkYellow"));
    Gq_ColorPicker forty;
    // A colour without a Qt name takes its hex form as its text: (255, 160, 64) gives "#ffa040".
    QCOMPARE(forty.color(17), QColor(255, 160, 64));
    QCOMPARE(forty.text(17), QStringLiteral("#ffa040"));
    Gq_ColorPicker seventy(Gq_ColorPicker::Colors70);
    QCOMPARE(seventy.color(45), QColor(0, 192, 133));
}

void tst_ColorPicker::outOfRangeEntriesAreEmpty()
{
    Gq_ColorPicker picker;
    // Index -1 and index count() are both out of range: an invalid colour and an empty text.
    QVERIFY(!picker.color(-1).isValid());
    QVERIFY(!picker.color(40).isValid());
    QVERIFY(picker.text(40).isEmpty());
    // insertColor appends, so the new entry lands at index 40 with its own text.
    picker.insertColor(QColor(1, 2, 3), QStringLiteral("mine"));
    QCOMPARE(picker.count(), 41);
    QCOMPARE(picker.text(40), QStringLiteral("mine"));
    picker.clearColors();
    QCOMPARE(picker.count(), 0);
}

void tst_ColorPicker::customColorsLoadOncePerProcess()
{
    // The first picker of the process (the earlier tests) read them; reading stopped at the bad entry.
    const QList<QColor> expected = {QColor(0x10, 0x20, 0x30), QColor(0xa0, 0xb0, 0xc0), QColor(Qt::white)};
    // Pickers built by the earlier slots already loaded the list, so it holds the three colours
    // before the bad entry.
    QCOMPARE(Gq_ColorPicker::getCustomColors(), expected);
    writeRaw(0, QStringLiteral("#555555"));
    // Neither an explicit load nor a new picker re-reads the store once the list was loaded in
    // this process.
    Gq_ColorPicker::loadCustomColors();
    Gq_ColorPicker another;
    QCOMPARE(Gq_ColorPicker::getCustomColors(), expected);
    // Restores entry 0 so later tests see the seeded value.
    writeRaw(0, QStringLiteral("#102030"));
}

void tst_ColorPicker::savingTheSameColorsTwiceWritesOnce()
{
    Gq_ColorPicker::setCustomColors({QColor(1, 1, 1), QColor(2, 2, 2)});
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    QCOMPARE(readRaw(0).toString(), QStringLiteral("#010101"));
    QCOMPARE(readRaw(1).toString(), QStringLiteral("#020202"));
    // Another program changes the stored value; an unchanged list is not written again, so it stays.
    writeRaw(0, QStringLiteral("#abcdef"));
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    QCOMPARE(readRaw(0).toString(), QStringLiteral("#abcdef"));
    // A changed list is written out whole, so entry 0 goes back to #010101.
    Gq_ColorPicker::setCustomColors({QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)});
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    QCOMPARE(readRaw(0).toString(), QStringLiteral("#010101"));
    QCOMPARE(readRaw(2).toString(), QStringLiteral("#030303"));
}

void tst_ColorPicker::deletedCustomColorsDoNotComeBack()
{
    // Saving four colours, then one, must remove entries 1 to 3 of the longer list.
    Gq_ColorPicker::setCustomColors({QColor(9, 9, 9), QColor(8, 8, 8), QColor(7, 7, 7), QColor(6, 6, 6)});
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    Gq_ColorPicker::setCustomColors({QColor(9, 9, 9)});
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    QCOMPARE(readRaw(0).toString(), QStringLiteral("#090909"));
    // The entries of the longer list are gone, including the stale ones further on from the first run.
    for (int index = 1; index <= 4; ++index)
        QVERIFY2(!readRaw(index).isValid(), qPrintable(customColorKey(index)));
    // An empty list must remove entry 0 too, leaving no custom-colour entries.
    Gq_ColorPicker::setCustomColors({});
    QVERIFY(Gq_ColorPicker::saveCustomColors());
    QVERIFY(!readRaw(0).isValid());
}

void tst_ColorPicker::currentColorAndPopup()
{
    // Set before the picker is built, so the popup shows this colour after the 17 palette
    // swatches.
    Gq_ColorPicker::setCustomColors({QColor(5, 6, 7)});
    Gq_ColorPicker picker(Gq_ColorPicker::Colors17);
    picker.show();
    // A new picker starts on palette index 0, black for Colors17.
    QCOMPARE(picker.currentColor(), QColor(Qt::black));
    QSignalSpy changed(&picker, &Gq_ColorPicker::colorChanged);
    picker.setCurrentColor(Qt::red);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.text(), QStringLiteral("red"));
    // Setting the colour that is already current emits no second colorChanged.
    picker.setCurrentColor(Qt::red);
    QCOMPARE(changed.count(), 1);

    QTest::mouseClick(&picker, Qt::LeftButton);
    // The popup is found by object name among the picker's children, so it is a child of the
    // picker.
    auto* popup = picker.findChild<QFrame*>(QStringLiteral("Gq_ColorPickerPopup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    const QList<QToolButton*> swatches = popup->findChildren<QToolButton*>();
    // 17 palette swatches, one custom colour and "More...".
    QCOMPARE(swatches.size(), 19);
    // Index 17 is the first swatch after the palette, the custom colour, whose tool tip is its hex
    // form.
    QCOMPARE(swatches.at(17)->toolTip(), QStringLiteral("#050607"));
    // Palette index 3 of Colors17 is darkRed, as the expected order in paletteOrderAndNames shows.
    swatches.at(3)->click(); // the fourth colour of the palette
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(picker.currentColor(), QColor(Qt::darkRed));
}

GQ_TEST_MAIN(tst_ColorPicker)
#include "tst_colorpicker.moc"
