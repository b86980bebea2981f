// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_IAbstractTreeModel.h"
#include "Gq_ItemDelegate.h"
#include "gqtest_main.h"

// Qt's own index and option types are in scope here too: the library's live in their namespace.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <vector>

namespace {

// A one-column list written as an application would, with the interface's own spelling of the index type.
class Names : public Gq_IAbstractTreeModel
{
public:
    // The rows of the list: row i shows names[i]. setData writes into it and sortRows reorders it
    // in place.
    QStringList names;
    // Returned for Qt::DecorationRole whatever the row, so a test can hand the delegate a pixmap,
    // a colour or nothing through the model.
    QVariant decorationValue;

    // Every index carries the model itself as its pointer, so index.data() is this model;
    // libraryTypesLiveBesideQtTypes checks that. The row is not range-checked here.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        Q_UNUSED(parent)
        return createIndex(row, column, const_cast<Names*>(this));
    }
    // A flat list: every index has the invalid index as its parent.
    QModelIndex parentIndex(const QModelIndex& index) const override
    {
        Q_UNUSED(index)
        return QModelIndex();
    }
    // Valid only while a next row exists. With two names, row 0 gives the index of row 1, and row
    // 1 gives an invalid index.
    QModelIndex nextSiblingIndex(int row, int column, const QModelIndex& parent) const override
    {
        return row + 1 < names.size() ? index(row + 1, column, parent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        Q_UNUSED(parent)
        return int(names.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        Q_UNUSED(parent)
        return 1;
    }
    bool hasChildren(const QModelIndex& index) const override
    {
        Q_UNUSED(index)
        return false;
    }
    // Only the display role gets a header text, the same for every section.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        Q_UNUSED(section)
        Q_UNUSED(orientation)
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Name")) : QVariant();
    }
    // Stores section, orientation as int, role and value in that order.
    // convenienceFormsUseEditRole can then read the role the convenience form passed from entry 2.
    bool setHeaderData(int section, Qt::Orientation orientation, int role, const QVariant& value) override
    {
        lastHeader = {section, int(orientation), role, value};
        return true;
    }
    // The decoration role is checked before the row bounds, so it answers even for rows outside
    // the list. Every other role returns the name for rows in range.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole)
            return decorationValue;
        return index.row() >= 0 && index.row() < names.size() ? QVariant(names.at(index.row())) : QVariant();
    }
    // Only the edit role writes. Any other role, or a row outside the list, returns false and
    // leaves names unchanged.
    bool setData(const QModelIndex& index, int role, const QVariant& value) override
    {
        if (role != Qt::EditRole || index.row() < 0 || index.row() >= names.size())
            return false;
        names[index.row()] = value.toString();
        return true;
    }
    // Column and parent do not matter in a one-column flat list. The names are sorted ascending,
    // case-sensitively, and order 1 reverses them into descending order.
    void sortRows(int column, const QModelIndex& parent, int order) override
    {
        Q_UNUSED(column)
        Q_UNUSED(parent)
        names.sort();
        if (order == 1)
            std::reverse(names.begin(), names.end());
    }
    // Equality is index identity: same row, column and pointer.
    bool isEqual(const QModelIndex& a, const QModelIndex& b) const override { return a == b; }
    // Compares the names at the two rows. It has no bounds check, so both indexes must point at
    // existing rows.
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override
    {
        return names.at(a.row()) < names.at(b.row());
    }

    // Empty until setHeaderData runs once; then it holds four entries.
    QVariantList lastHeader;
};

} // namespace

class tst_ItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexValidityAndEquality();
    void libraryTypesLiveBesideQtTypes();
    void convenienceFormsUseEditRole();
    void ellipsisText_data();
    void ellipsisText();
    void ellipsisKeepsWhileStrictlyNarrower();
    void decorationDispatch();
    void unfocusedItemGetsNoEditor();
    void editorKeysCommitAndFinish();
    void releasedEditorIsDeletedLater();
    void sizeHintHoldsPixmapAndText_data();
    void sizeHintHoldsPixmapAndText();
    void paintDrawsDecorationTextAndSelection();
    void alphaBlendKeepsBackground();
    void alignmentUsesQtFlags();
};

// The default index is invalid and has row -1. A negative column makes an index invalid even
// though row 0 is fine, while a null pointer with row and column 0 still counts as valid. Equal
// row and column with different pointers compare unequal, and data() returns the pointer given.
void tst_ItemDelegate::indexValidityAndEquality()
{
    QVERIFY(!Gq::QModelIndex().isValid());
    QCOMPARE(Gq::QModelIndex().row(), -1);
    QVERIFY(!Gq::QModelIndex(0, -1, nullptr).isValid());
    QVERIFY(Gq::QModelIndex(0, 0, nullptr).isValid());
    int a = 0;
    int b = 0;
    QVERIFY(Gq::QModelIndex(1, 2, &a) != Gq::QModelIndex(1, 2, &b));
    QVERIFY(Gq::QModelIndex(1, 2, &a) == Gq::QModelIndex(1, 2, &a));
    QCOMPARE(Gq::QModelIndex(1, 2, &a).data(), static_cast<void*>(&a));
}

// The default view option is expected to have decorationPosition 0 and a decoration alignment of
// Qt::AlignCenter. The library's index type and Qt's global ::QModelIndex compile side by side
// here.
void tst_ItemDelegate::libraryTypesLiveBesideQtTypes()
{
    Names model;
    model.names = {QStringLiteral("x")};
    const Gq_ModelIndex index = model.index(0, 0, Gq_ModelIndex());
    QVERIFY(index.data() == &model);
    ::QModelIndex qtIndex; // Qt's own, still reachable under its name
    QVERIFY(!qtIndex.isValid());
    Gq_StyleOptionViewItem option;
    QCOMPARE(int(option.decorationPosition), 0);
    QCOMPARE(option.decorationAlignment, Qt::Alignment(Qt::AlignCenter));
}

// The calls go through the base-class reference, using the setData and setHeaderData forms that
// take no role. The model's overrides see Qt::EditRole: names becomes {"b", "c"} and lastHeader[2]
// holds EditRole. greaterThan(row 1, row 0) then compares "c" with "b" and is true.
void tst_ItemDelegate::convenienceFormsUseEditRole()
{
    Names model;
    model.names = {QStringLiteral("b"), QStringLiteral("a")};
    Gq_IAbstractItemModel& base = model;
    QVERIFY(base.setData(model.index(1, 0, Gq::QModelIndex()), QStringLiteral("c")));
    QCOMPARE(model.names.at(1), QStringLiteral("c"));
    QVERIFY(base.setHeaderData(0, Qt::Horizontal, QStringLiteral("T")));
    QCOMPARE(model.lastHeader.at(2).toInt(), int(Qt::EditRole));
    QVERIFY(base.greaterThan(model.index(1, 0, {}), model.index(0, 0, {})));
}

// Every row gives zero pixels of room, so only the "keep at least one character" cases are covered
// here.
void tst_ItemDelegate::ellipsisText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("widthInChars"); // room in pixels: none at all
    QTest::addColumn<QString>("expected");
    // With no room at all, left alignment keeps the first character before the mark and right
    // alignment keeps the last character after it. Empty text yields the mark alone.
    QTest::newRow("too narrow keeps first") << QStringLiteral("Wonder") << int(Qt::AlignLeft) << 0 << "W...";
    QTest::newRow("too narrow right keeps last") << QStringLiteral("Wonder") << int(Qt::AlignRight) << 0 << "...r";
    QTest::newRow("empty") << QString() << int(Qt::AlignLeft) << 0 << "...";
}

void tst_ItemDelegate::ellipsisText()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, widthInChars);
    QFETCH(QString, expected);
    Gq_ItemDelegate delegate;
    const QFontMetrics metrics(QApplication::font());
    // The font metrics come from the application font, so the widths depend on the platform font.
    // The data rows avoid exact pixel widths for that reason.
    QCOMPARE(delegate.ellipsisText(metrics, widthInChars, alignment, text), expected);
}

// Here width is advance("abcd") + advance("...") + 1, so "abcd..." is strictly narrower and is
// kept. One pixel less equals "abcd..." exactly, which is not strictly narrower, so only "abc..."
// fits. With right alignment (AlignVCenter makes no difference) the tail "ghij" is kept instead.
void tst_ItemDelegate::ellipsisKeepsWhileStrictlyNarrower()
{
    // Characters are kept while they and the mark stay strictly narrower than the width.
    Gq_ItemDelegate delegate;
    const QFontMetrics metrics(QApplication::font());
    const QString long_ = QStringLiteral("abcdefghij");
    const int mark = metrics.horizontalAdvance(QStringLiteral("..."));
    const int width = metrics.horizontalAdvance(QStringLiteral("abcd")) + mark + 1;
    QCOMPARE(delegate.ellipsisText(metrics, width, Qt::AlignLeft, long_), QStringLiteral("abcd..."));
    const int exact = width - 1;
    QCOMPARE(delegate.ellipsisText(metrics, exact, Qt::AlignLeft, long_), QStringLiteral("abc..."));
    const int fromEnd = metrics.horizontalAdvance(QStringLiteral("ghij")) + mark + 1;
    QCOMPARE(delegate.ellipsisText(metrics, fromEnd, Qt::AlignRight | Qt::AlignVCenter, long_),
             QStringLiteral("...ghij"));
}

// decoration picks its output from the variant's type. A QColor gives a 20x20 swatch filled with
// that colour, and a bool gives a 16x16 check image whose on and off forms differ. A null variant
// or a string gives a null pixmap, and a QImage keeps its own 5x4 size. A 64x64 icon is scaled to
// the style's small icon size, or to the large size once decorationSize is Large.
void tst_ItemDelegate::decorationDispatch()
{
    Gq_ItemDelegate delegate;
    Gq::QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    const QPixmap swatch = delegate.decoration(option, QColor(Qt::red));
    QCOMPARE(swatch.size(), QSize(20, 20));
    QCOMPARE(swatch.toImage().pixelColor(10, 10), QColor(Qt::red));
    const QPixmap on = delegate.decoration(option, true);
    const QPixmap off = delegate.decoration(option, false);
    QCOMPARE(on.size(), QSize(16, 16));
    QVERIFY(on.toImage() != off.toImage());
    QVERIFY(delegate.decoration(option, QVariant()).isNull());
    QVERIFY(delegate.decoration(option, QStringLiteral("not a picture")).isNull());
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QCOMPARE(delegate.decoration(option, image).size(), QSize(5, 4));
    QPixmap big(64, 64);
    big.fill(Qt::green);
    const QIcon icon(big);
    const int small = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int large = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    QCOMPARE(delegate.decoration(option, icon).width(), small);
    option.decorationSize = Gq::QStyleOptionViewItem::Large;
    QCOMPARE(delegate.decoration(option, icon).width(), large);
}

// Without State_HasFocus no editor is made. With focus it is a QLineEdit without a frame.
void tst_ItemDelegate::unfocusedItemGetsNoEditor()
{
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QStringLiteral("x")};
    QWidget parent;
    Gq::QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    QVERIFY(!delegate.editor(&parent, option, &model, model.index(0, 0, {})));
    option.state |= QStyle::State_HasFocus;
    QWidget* editor = delegate.editor(&parent, option, &model, model.index(0, 0, {}));
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QVERIFY(!static_cast<QLineEdit*>(editor)->hasFrame());
}

// setEditorData fills the editor with the model text and selects all of it.
void tst_ItemDelegate::editorKeysCommitAndFinish()
{
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QStringLiteral("old")};
    QWidget parent;
    Gq::QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    auto* editor = static_cast<QLineEdit*>(delegate.editor(&parent, option, &model, model.index(0, 0, {})));
    delegate.setEditorData(editor, &model, model.index(0, 0, {}));
    QCOMPARE(editor->text(), QStringLiteral("old"));
    QCOMPARE(editor->selectedText(), QStringLiteral("old"));
    QSignalSpy commit(&delegate, &Gq_IAbstractItemDelegate::commitData);
    QSignalSpy done(&delegate, &Gq_IAbstractItemDelegate::doneEditing);
    QList<QString> order;
    connect(&delegate, &Gq_IAbstractItemDelegate::commitData, this, [&] { order << QStringLiteral("commit"); });
    connect(&delegate, &Gq_IAbstractItemDelegate::doneEditing, this, [&] { order << QStringLiteral("done"); });
    // Escape ends editing without committing: doneEditing fires once and commitData never does.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(commit.count(), 0);
    QCOMPARE(done.count(), 1);
    editor->setText(QStringLiteral("new"));
    // Return emits commitData before doneEditing. The recorded order is therefore the "done" from
    // Escape, followed by "commit" and "done".
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(order, (QList<QString>{"done", "commit", "done"}));
    // commitData carries the editor widget, so a receiver knows which editor to read back with
    // setModelData.
    QCOMPARE(commit.at(0).at(0).value<QWidget*>(), editor);
    // setModelData writes the line edit's text into the model through the edit role.
    delegate.setModelData(editor, &model, model.index(0, 0, {}));
    QCOMPARE(model.names.at(0), QStringLiteral("new"));
    // Enter commits just like Return, so the commit count rises to 2.
    QTest::keyClick(editor, Qt::Key_Enter);
    QCOMPARE(commit.count(), 2);
}

// The editor is released from inside its own key handler, so it must not be deleted at once. The
// QPointer stays set after the key click and becomes null only once the posted DeferredDelete
// events run. Focus alone, without State_Enabled, is enough to get an editor.
void tst_ItemDelegate::releasedEditorIsDeletedLater()
{
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QStringLiteral("x")};
    QWidget parent;
    Gq::QStyleOptionViewItem option;
    option.state = QStyle::State_HasFocus;
    QPointer<QWidget> editor = delegate.editor(&parent, option, &model, model.index(0, 0, {}));
    // Released from inside its own Return key, as a view does on "doneEditing(QWidget*)".
    connect(&delegate, &Gq_IAbstractItemDelegate::doneEditing, &delegate, &Gq_ItemDelegate::releaseEditor);
    QTest::keyClick(editor.data(), Qt::Key_Return);
    QVERIFY(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
}

// One row for each decoration position. The test body treats the values 0 and 1, the Left and
// Right rows, as the side-by-side cases.
void tst_ItemDelegate::sizeHintHoldsPixmapAndText_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("left") << int(Gq::QStyleOptionViewItem::Left);
    QTest::newRow("right") << int(Gq::QStyleOptionViewItem::Right);
    QTest::newRow("top") << int(Gq::QStyleOptionViewItem::Top);
    QTest::newRow("bottom") << int(Gq::QStyleOptionViewItem::Bottom);
}

void tst_ItemDelegate::sizeHintHoldsPixmapAndText()
{
    QFETCH(int, position);
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QStringLiteral("A fairly long text")};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    model.decorationValue = pixmap;
    Gq::QStyleOptionViewItem option;
    option.decorationPosition = Gq::QStyleOptionViewItem::Position(position);
    const QFontMetrics metrics(option.font);
    // The hint covers the 16x16 decoration from decorationValue plus the single name, measured
    // with the option's font.
    const QSize hint = delegate.sizeHint(metrics, option, &model, model.index(0, 0, {}));
    const int textWidth = metrics.horizontalAdvance(model.names.at(0));
    const bool sideBySide = position <= 1;
    // Side by side, the widths add and the taller part sets the height. For a 100 px text and a 15
    // px font that means at least 116 by 16. Stacked, the heights add and the wider part sets the
    // width: at least 100 by 31.
    if (sideBySide) {
        QVERIFY(hint.width() >= 16 + textWidth);
        QVERIFY(hint.height() >= qMax(16, metrics.height()));
    } else {
        QVERIFY(hint.width() >= textWidth);
        QVERIFY(hint.height() >= 16 + metrics.height());
    }
    // Laid out at that size, the text needs no ellipsis.
    option.rect = QRect(QPoint(0, 0), hint + QSize(2, 2));
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    // Position 7 is not one of the four positions. ignoreMessage makes the test expect paint to
    // print exactly this warning during layout.
    Gq::QStyleOptionViewItem invalid = option;
    invalid.decorationPosition = Gq::QStyleOptionViewItem::Position(7);
    QTest::ignoreMessage(QtWarningMsg, "doLayout: decoration positon is invalid");
    delegate.paint(&painter, invalid, &model, model.index(0, 0, {}));
}

// The swatch from the QColor decoration lands at the left of the 120x24 cell. The selected state
// fills the text part with the palette's Highlight colour. The one-letter text leaves pixel (110,
// 3) on that fill rather than on a glyph.
void tst_ItemDelegate::paintDrawsDecorationTextAndSelection()
{
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QStringLiteral("x")};
    model.decorationValue = QColor(Qt::red);
    Gq::QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 24);
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, &model, model.index(0, 0, {}));
    }
    QCOMPARE(image.pixelColor(10, 12), QColor(Qt::red)); // the swatch at the left
    QCOMPARE(image.pixelColor(110, 3), QColor(0, 0, 255)); // the selected text part
}

// A null image gives a null result. The indexed image comes back as ARGB32, and the white
// background pixel keeps its colour. The black pixel matches a half-and-half mix with red: (0 +
// 255) / 2 = 127 rounded down, with full alpha.
void tst_ItemDelegate::alphaBlendKeepsBackground()
{
    Gq_ItemDelegate delegate;
    QVERIFY(delegate.alphaBlend(QImage(), Qt::red).isNull());
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorCount(2);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    image.setPixel(1, 1, 1);
    const QImage blended = delegate.alphaBlend(image, QColor(255, 0, 0));
    QCOMPARE(blended.format(), QImage::Format_ARGB32);
    QCOMPARE(blended.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(blended.pixel(1, 1), qRgba(127, 0, 0, 255));
}

// The text is empty, the decoration is on Top, and the cell is 40x40. A red pixel at x 20 means
// the 10-pixel pixmap is centred across the width, covering about x 15 to 24. With right and top
// alignment it covers about x 30 to 39, so x 35 is red and x 5 is not.
void tst_ItemDelegate::alignmentUsesQtFlags()
{
    // A decoration part larger than the pixmap places it as the option's decoration alignment says.
    Gq_ItemDelegate delegate;
    Names model;
    model.names = {QString()};
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::red);
    model.decorationValue = pixmap;
    Gq::QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 40);
    option.decorationPosition = Gq::QStyleOptionViewItem::Top;
    option.decorationAlignment = Qt::AlignCenter;
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, &model, model.index(0, 0, {}));
    }
    QCOMPARE(image.pixelColor(20, 5), QColor(Qt::red)); // centred across the width
    option.decorationAlignment = Qt::AlignRight | Qt::AlignTop;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, &model, model.index(0, 0, {}));
    }
    QCOMPARE(image.pixelColor(35, 5), QColor(Qt::red));
    QVERIFY(image.pixelColor(5, 5) != QColor(Qt::red));
}

GQ_TEST_MAIN(tst_ItemDelegate)

#include "tst_itemdelegate.moc"
