// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ImageManager.h"
#include "gqtest_main.h"

#include <Port/TelvarPath.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

// The manager lives for the whole process and never forgets an image, so every case uses names of its own.
namespace {

// One colour per file format in the order tests, so the colour of a loaded pixel tells which
// installed file was read: png red, xpm green, bmp blue.
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb magenta = qRgb(255, 0, 255);
const QRgb white = qRgb(255, 255, 255);

// RGB32 carries no alpha channel, so images built here take the manager's path for opaque images
// when installed in a format without alpha.
QImage filled(QRgb colour, int edge = 4)
{
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A glyph of the given colour on transparent ground.
QImage glyph(const QList<QRect>& parts, QRgb colour, int edge = 12)
{
    // ARGB32 with a transparent fill gives real alpha; rectangles are walked with inclusive
    // bounds, so QRect(4, 4, 4, 4) paints columns and rows 4 to 7.
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const QRect& part : parts) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Only the Disabled group is set, because the tests compare disabled images against exactly these
// two roles.
QPalette disabledColours(const QColor& window, const QColor& windowText)
{
    QPalette palette;
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, windowText);
    return palette;
}

// Walks rectangles the same inclusive way as glyph, so an expected point set matches the pixels
// glyph painted from the same rectangles.
QSet<QPoint> pointsOf(const QList<QRect>& parts)
{
    QSet<QPoint> points;
    for (const QRect& part : parts) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x)
                points.insert(QPoint(x, y));
        }
    }
    return points;
}

// Encodes through an in-memory buffer, so the same bytes can be written to disk by install or
// handed to the manager as embedded records.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class tst_ImageManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void loadsFirstExtensionInOrder_data();
    void loadsFirstExtensionInOrder();
    void findsFileByGivenNameThenLowerCased();
    void findsShippedImagesAfterEveryInstallation();
    void refusesNamesReachingOutsideImages_data();
    void refusesNamesReachingOutsideImages();
    void namesDifferingInCaseShareOneEntry();
    void addsEmbeddedImagesOnlyWithMatchingRecordSize();
    void pixmapOfImageWithoutAlphaIsTransparentWhereTopLeftColourIs();
    void pixmapOfImageWithAlphaKeepsItsOwnTransparency();
    void cachedPixmapIsReusedFromPixmapCache();
    void masksExactlyThePixelsOfTheColour();
    void disabledImageEmbossesTheGlyph_data();
    void disabledImageEmbossesTheGlyph();
    void disabledImageUsesApplicationPaletteByDefault();

private:
    // Both overloads write below data/ in the temporary root; the image overload encodes first and
    // then writes the bytes.
    void install(const QString& fileName, const QByteArray& content);
    void install(const QString& fileName, const QImage& image, const char* format);

    // Holds data/images for the whole run and is removed with the test object; the manager's
    // search paths point here until cleanupTestCase resets them.
    QTemporaryDir m_root;
};

// Runs once before every case: it creates the images folder and points the search paths at the
// temporary root, so every later install and load resolves under it.
void tst_ImageManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.filePath("data/images")));
    Port::TelvarPath::SetPaths({m_root.path().toStdString()});
}

void tst_ImageManager::cleanupTestCase()
{
    // Undoes SetPaths so nothing after this test still searches the deleted temporary root.
    Port::TelvarPath::Reset();
}

void tst_ImageManager::install(const QString& fileName, const QByteArray& content)
{
    const QString path = m_root.filePath("data/" + fileName);
    // Creates intermediate folders as needed, for example images/sub for the decoys of the refusal
    // test.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // Truncate makes a second install of the same name replace the file instead of leaving old
    // bytes at its end.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

void tst_ImageManager::install(const QString& fileName, const QImage& image, const char* format)
{
    install(fileName, encoded(image, format));
}

void tst_ImageManager::findsShippedImagesAfterEveryInstallation()
{
    // Nothing of that name is installed: the copy compiled into the library answers, as drawn for the tree.
    const QImage shipped = Gq_ImageManager::loadTelvarImage("gq-cmd-edit-cut");
    // The name is never installed, so the only source is the resource copy, and the comparison
    // below checks it is returned unchanged.
    QVERIFY(!shipped.isNull());
    QCOMPARE(shipped, QImage(QStringLiteral(":/gq/data/images/gq-cmd-edit-cut.png")));

    // An installation's own image of the same name is found first.
    install("images/gq-cmd-edit-paste.png", filled(green), "PNG");
    QCOMPARE(Gq_ImageManager::loadTelvarImage("gq-cmd-edit-paste").pixel(0, 0), green);

    // Resources are only a last place for plain names, never a way around the name checks.
    QVERIFY(Gq_ImageManager::loadTelvarImage("../images/gq-cmd-edit-cut").isNull());
}

// Each row gets its own base name, because the manager keeps every image it has loaded and a
// shared name would answer from an earlier row.
void tst_ImageManager::loadsFirstExtensionInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QRgb>("expected");

    // Each installed file is filled with its own colour: png red, xpm green, bmp blue; "broken.png" holds no
    // image at all.
    QTest::newRow("png before bmp") << "order-png-bmp" << QStringList{"png", "bmp"} << red;
    QTest::newRow("png before xpm") << "order-png-xpm" << QStringList{"png", "xpm", "bmp"} << red;
    QTest::newRow("xpm before bmp") << "order-xpm-bmp" << QStringList{"xpm", "bmp"} << green;
    QTest::newRow("bmp alone") << "order-bmp" << QStringList{"bmp"} << blue;
    // The png file holds text, so loading it fails and the search goes on to bmp, giving blue.
    QTest::newRow("unreadable png skipped") << "order-broken" << QStringList{"broken.png", "bmp"} << blue;
    // The png file holds BMP bytes and the result is green: a file whose content does not match
    // its extension is skipped, not decoded by content.
    QTest::newRow("bmp data in png file") << "order-misnamed" << QStringList{"bmp-as.png", "xpm"} << green;
}

void tst_ImageManager::loadsFirstExtensionInOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, extensions);
    QFETCH(QRgb, expected);

    // Files are written in the row's order, but only the loader's own extension order decides
    // which one is read.
    for (const QString& extension : extensions) {
        if (extension == "broken.png")
            install("images/" + name + ".png", QByteArray("not an image"));
        else if (extension == "bmp-as.png")
            install("images/" + name + ".png", filled(blue), "BMP");
        else if (extension == "png")
            install("images/" + name + ".png", filled(red), "PNG");
        else if (extension == "xpm")
            install("images/" + name + ".xpm", filled(green), "XPM");
        else
            install("images/" + name + ".bmp", filled(blue), "BMP");
    }

    const QImage image = Gq_ImageManager::loadTelvarImage(name);
    QVERIFY(!image.isNull());
    // Pixel (1, 1) lies inside the 4 by 4 fill, so any pixel identifies the file's colour.
    QCOMPARE(image.pixel(1, 1), expected);
}

void tst_ImageManager::findsFileByGivenNameThenLowerCased()
{
    // Only the lower-cased file exists, so a mixed-case request must fall back to the lower-cased
    // file name.
    install("images/lowered-on-disk.png", filled(red), "PNG");
    QCOMPARE(Gq_ImageManager::loadTelvarImage("Lowered-On-Disk").pixel(0, 0), red);

    install("images/Exact-Case.bmp", filled(blue), "BMP");
    install("images/exact-case.png", filled(red), "PNG");
    // The extension order comes first: the lower-cased png wins over the exactly named bmp.
    QCOMPARE(Gq_ImageManager::loadTelvarImage("Exact-Case").pixel(0, 0), red);

    // With the same extension installed under both spellings, green shows the exactly spelled file
    // is tried before the lower-cased one.
    install("images/Both-Cases.png", filled(green), "PNG");
    install("images/both-cases.png", filled(red), "PNG");
    QCOMPARE(Gq_ImageManager::loadTelvarImage("Both-Cases").pixel(0, 0), green);
}

// Each row is a name with a separator, a parent reference, embedded dots or nothing at all, and
// each must be refused.
void tst_ImageManager::refusesNamesReachingOutsideImages_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("parent directory") << "../outside";
    QTest::newRow("sub-directory") << "sub/inside";
    QTest::newRow("backslash") << "sub\\inside";
    QTest::newRow("dots inside name") << "sub..inside";
    QTest::newRow("empty") << "";
}

void tst_ImageManager::refusesNamesReachingOutsideImages()
{
    QFETCH(QString, name);
    // Decoys are installed wherever a loose name check could resolve, so a null result proves
    // refusal and not a missing file.
    install("outside.png", filled(red), "PNG");
    install("images/sub/inside.png", filled(red), "PNG");
    install("images/sub..inside.png", filled(red), "PNG");
    install("images/sub\\inside.png", filled(red), "PNG");

    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    // All four entry points are checked, so neither the static loader nor a cached path lets such
    // a name through.
    QVERIFY(Gq_ImageManager::loadTelvarImage(name).isNull());
    QVERIFY(images->getOrLoadImage(name).isNull());
    QVERIFY(images->getOrLoadCachedPixmap(name).isNull());
    QVERIFY(images->getImage(name).isNull());
}

// Keys are compared without case: the first load caches under one key, and after the file is
// deleted the other spellings can only be served from that entry.
void tst_ImageManager::namesDifferingInCaseShareOneEntry()
{
    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    install("images/shared-entry.png", filled(red), "PNG");
    QCOMPARE(images->getOrLoadImage("Shared-Entry").pixel(0, 0), red);
    QVERIFY(QFile::remove(m_root.filePath("data/images/shared-entry.png")));
    QCOMPARE(images->getOrLoadImage("SHARED-ENTRY").pixel(0, 0), red);
    QCOMPARE(images->getImage("shared-entry").pixel(0, 0), red);

    // Adding under yet another spelling replaces the shared entry instead of making a second one,
    // so the lookup turns blue.
    images->addImage("SHARED-entry", filled(blue));
    QCOMPARE(images->getImage("Shared-Entry").pixel(0, 0), blue);
}

void tst_ImageManager::addsEmbeddedImagesOnlyWithMatchingRecordSize()
{
    // One record is PNG and one BMP, so both decoders are exercised through the embedded path.
    const QByteArray first = encoded(filled(red), "PNG");
    const QByteArray second = encoded(filled(blue), "BMP");
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); };
    // The all-empty third record ends the table, so the fourth must never be read.
    const Gq_ImageManager::Embed records[] = {
        {unsigned(first.size()), bytes(first), "Embedded-First"},
        {unsigned(second.size()), bytes(second), "embedded-second"},
        {0, nullptr, nullptr},
        {unsigned(first.size()), bytes(first), "embedded-after-end"},
    };
    Gq_ImageManager* images = Gq_ImageManager::getInstance();

    // 12 was the record size where pointers had 4 bytes; on this platform it is the wrong layout.
    for (const unsigned int wrongSize : {12u, 0u, unsigned(sizeof(Gq_ImageManager::Embed) + 8)}) {
        images->addImages(records, wrongSize);
        QVERIFY(images->getImage("embedded-first").isNull());
    }
    // A null table with the correct size must be accepted quietly and add nothing.
    images->addImages(nullptr, sizeof(Gq_ImageManager::Embed));

    // With the correct size, records are read up to the empty one; "Embedded-First" is then found
    // under lower case and "embedded-second" under mixed case.
    images->addImages(records, sizeof(Gq_ImageManager::Embed));
    QCOMPARE(images->getImage("embedded-first").pixel(0, 0), red);
    QCOMPARE(images->getImage("Embedded-Second").pixel(0, 0), blue);
    QVERIFY(images->getImage("embedded-after-end").isNull());
}

// Magenta ground with a black diagonal and a row of (254, 0, 255), one step from magenta, which
// must stay opaque because only the exact top-left colour is masked.
void tst_ImageManager::pixmapOfImageWithoutAlphaIsTransparentWhereTopLeftColourIs()
{
    QImage icon = filled(magenta, 16);
    for (int i = 2; i < 14; ++i) {
        icon.setPixel(i, i, qRgb(0, 0, 0));
        icon.setPixel(i, 8, qRgb(254, 0, 255));
    }
    // BMP holds no alpha channel, so the pixmap's transparency can only come from masking the
    // top-left colour.
    install("images/magenta-ground.bmp", icon, "BMP");

    const QImage shown = Gq_ImageManager::getInstance()->getOrLoadCachedPixmap("magenta-ground").toImage();
    QCOMPARE(shown.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            QCOMPARE(qAlpha(shown.pixel(x, y)), icon.pixel(x, y) == magenta ? 0 : 255);
    }
}

void tst_ImageManager::pixmapOfImageWithAlphaKeepsItsOwnTransparency()
{
    // The top-left pixel is painted red; since the PNG has alpha, that colour is not masked: (0,
    // 0) stays opaque and the ground at (1, 1) keeps the file's own transparency.
    QImage icon = glyph({QRect(4, 4, 4, 4)}, red);
    icon.setPixel(0, 0, red);
    install("images/alpha-ground.png", icon, "PNG");

    const QImage shown = Gq_ImageManager::getInstance()->getOrLoadCachedPixmap("alpha-ground").toImage();
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(shown.pixel(5, 5)), 255);
    QCOMPARE(qAlpha(shown.pixel(1, 1)), 0);
}

void tst_ImageManager::cachedPixmapIsReusedFromPixmapCache()
{
    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    // Converted to ARGB32 so the PNG carries alpha; an opaque all-red image would have its
    // top-left colour, every pixel, masked away.
    install("images/pixmap-reuse.png", filled(red).convertToFormat(QImage::Format_ARGB32), "PNG");
    const QPixmap first = images->getOrLoadCachedPixmap("Pixmap-Reuse");
    QVERIFY(!first.isNull());
    // Equal cache keys mean the second call, spelled differently, got the same pixmap from
    // QPixmapCache.
    QCOMPARE(images->getOrLoadCachedPixmap("pixmap-reuse").cacheKey(), first.cacheKey());

    // After the shared cache dropped it, the pixmap is made again from the cached image.
    QPixmapCache::clear();
    QVERIFY(QFile::remove(m_root.filePath("data/images/pixmap-reuse.png")));
    // The cache is cleared and the file deleted, so a new key with a red pixel proves the pixmap
    // was rebuilt from the manager's kept image.
    const QPixmap again = images->getOrLoadCachedPixmap("pixmap-reuse");
    QVERIFY(again.cacheKey() != first.cacheKey());
    QCOMPARE(again.toImage().pixel(0, 0), red);
}

void tst_ImageManager::masksExactlyThePixelsOfTheColour()
{
    // Neighbours differ from the base by one step in the blue and in the red channel, to show
    // masking matches the colour exactly.
    QImage image = filled(qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(10, 20, 31));
    image.setPixel(2, 0, qRgb(11, 20, 30));

    const QImage byColour = Gq_ImageManager::createPixmapWithMaskWithColor(image, QColor(10, 20, 30)).toImage();
    QCOMPARE(qAlpha(byColour.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(byColour.pixel(1, 0)), 255);
    QCOMPARE(qAlpha(byColour.pixel(2, 0)), 255);
    QCOMPARE(qAlpha(byColour.pixel(3, 3)), 0);

    // The colour is taken from pixel (1, 0), which is (10, 20, 31), so only that pixel turns
    // transparent and the base at (0, 0) stays opaque.
    const QImage byPoint = Gq_ImageManager::createPixmapWithMaskWithPoint(image, QPoint(1, 0)).toImage();
    QCOMPARE(qAlpha(byPoint.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(byPoint.pixel(1, 0)), 0);

    // An empty mask has every bit clear, so setting it on a red pixmap must hide all 5 by 3
    // pixels.
    const QBitmap empty = Gq_ImageManager::createEmptyMask(QSize(5, 3));
    QCOMPARE(empty.size(), QSize(5, 3));
    QPixmap hidden = QPixmap::fromImage(filled(red, 5).copy(0, 0, 5, 3));
    hidden.setMask(empty);
    const QImage hiddenImage = hidden.toImage();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            QCOMPARE(qAlpha(hiddenImage.pixel(x, y)), 0);
    }
}

// Per row: palette, source glyph, pixels expected in the disabled text colour and pixels expected
// white; every other pixel must be the disabled window colour.
void tst_ImageManager::disabledImageEmbossesTheGlyph_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QList<QRect>>("foreground");
    QTest::addColumn<QList<QRect>>("highlight");

    const QPalette light = disabledColours(QColor(0xef, 0xef, 0xef), QColor(0xbe, 0xbe, 0xbe));
    // The window colour lies below three quarters of a light glyph's grey: with it the whole ground would
    // turn foreground if the ground took part in the split.
    const QPalette dark = disabledColours(QColor(0x2a, 0x2a, 0x2a), QColor(0x80, 0x80, 0x80));
    // The square covers 3 to 6; its highlight is column 7 and row 7 at the square's own span, so
    // the diagonal corner (7, 7) stays window colour.
    const QRect square(3, 3, 4, 4);
    const QList<QRect> squareHighlight = {QRect(7, 3, 1, 4), QRect(3, 7, 4, 1)};

    QTest::newRow("black glyph, light palette")
        << light << glyph({square}, qRgb(0, 0, 0)) << QList<QRect>{square} << squareHighlight;
    QTest::newRow("black glyph, dark palette")
        << dark << glyph({square}, qRgb(0, 0, 0)) << QList<QRect>{square} << squareHighlight;
    // Grey 100 against the lightest 200: the square is foreground, the light pixel background.
    QImage twoTone = glyph({square}, qRgb(100, 100, 100));
    // The lightest grey here is 200, so the split lies at 150: the square of grey 100 falls below
    // it and the pixel at (10, 0) above.
    twoTone.setPixel(10, 0, qRgb(200, 200, 200));
    QTest::newRow("two-tone glyph, light palette") << light << twoTone << QList<QRect>{square} << squareHighlight;
    QTest::newRow("two-tone glyph, dark palette") << dark << twoTone << QList<QRect>{square} << squareHighlight;
    QTest::newRow("one-colour glyph") << light << glyph({square}, qRgb(40, 90, 200)) << QList<QRect>{square}
                                      << squareHighlight;

    // The lightest grey is 250, so only greys up to 187.5 become foreground: the pixel of grey 150 does, the
    // square of grey 200 goes to the background like the lightest pixel.
    QImage twoGreys = glyph({square}, qRgb(200, 200, 200));
    twoGreys.setPixel(9, 1, qRgb(250, 250, 250));
    twoGreys.setPixel(0, 0, qRgb(150, 150, 150));
    // The lone foreground pixel at (0, 0) lights its right neighbour (1, 0) and its lower
    // neighbour (0, 1) white.
    QTest::newRow("only the darker shades become foreground")
        << light << twoGreys << QList<QRect>{QRect(0, 0, 1, 1)} << QList<QRect>{QRect(1, 0, 1, 1), QRect(0, 1, 1, 1)};

    // The highlight is not drawn from the last column or the last row.
    QTest::newRow("edges get no highlight") << light << glyph({QRect(11, 4, 1, 1), QRect(5, 11, 1, 1)}, qRgb(0, 0, 0))
                                            << QList<QRect>{QRect(11, 4, 1, 1), QRect(5, 11, 1, 1)} << QList<QRect>{};
}

void tst_ImageManager::disabledImageEmbossesTheGlyph()
{
    QFETCH(QPalette, palette);
    QFETCH(QImage, source);
    QFETCH(QList<QRect>, foreground);
    QFETCH(QList<QRect>, highlight);

    // Expected colours are read from the same Disabled roles the row's palette set, with white for
    // highlight pixels.
    const QRgb background = palette.color(QPalette::Disabled, QPalette::Window).rgb();
    const QRgb glyphColour = palette.color(QPalette::Disabled, QPalette::WindowText).rgb();
    const QSet<QPoint> foregroundPoints = pointsOf(foreground);
    const QSet<QPoint> highlightPoints = pointsOf(highlight);

    const QImage disabled = Gq_ImageManager::createDisabledImage(source, &palette);
    QCOMPARE(disabled.size(), source.size());
    // Expected values are all opaque, so the transparent ground of the source must come out filled
    // with the window colour.
    QVERIFY(disabled.hasAlphaChannel());
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QPoint point(x, y);
            const QRgb expected = foregroundPoints.contains(point) ? glyphColour
                : highlightPoints.contains(point)                  ? white
                                                                   : background;
            // QFAIL ends the case at the first mismatching pixel and prints both values as eight
            // hex digits.
            if (disabled.pixel(point) != expected)
                QFAIL(qPrintable(QString("pixel (%1, %2) is #%3, expected #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(disabled.pixel(point), 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
}

void tst_ImageManager::disabledImageUsesApplicationPaletteByDefault()
{
    // The palette is restored before any comparison, so a failing check cannot leave the changed
    // palette to later tests.
    const QPalette original = QGuiApplication::palette();
    QGuiApplication::setPalette(disabledColours(QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60)));
    // No palette is passed, so the colours must come from the application palette set just above.
    const QImage disabled = Gq_ImageManager::createDisabledImage(glyph({QRect(3, 3, 2, 2)}, qRgb(0, 0, 0)));
    QGuiApplication::setPalette(original);

    // (0, 0) lies on the transparent ground and (3, 3) inside the 2 by 2 square, so one checks the
    // window colour and the other the text colour.
    QCOMPARE(disabled.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    QCOMPARE(disabled.pixel(3, 3), qRgb(0x40, 0x50, 0x60));
}

GQ_TEST_MAIN(tst_ImageManager)
#include "tst_imagemanager.moc"
