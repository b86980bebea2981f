// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_IconFactory.h"
#include "Gq_ImageManager.h"
#include "gqtest_main.h"

#include <Port/TelvarPath.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

// Icons, images and cached pixmaps live for the whole process, so every case uses icon names of its own.
namespace {

const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb white = qRgb(255, 255, 255);
// The 6 by 6 square covers x and y from 4 to 9, so right() and bottom() are both 9.
const QRect glyphSquare(4, 4, 6, 6);

QImage filled(QRgb colour, int edge = 16)
{
    // qRgb gives full alpha, so a filled image is opaque everywhere.
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A square glyph on transparent ground, with a lone lighter pixel apart from it when asked for.
QImage glyphImage(QRgb colour, QRgb lighter = 0)
{
    // Starts fully transparent, so only the square, and the optional pixel at (1,1) outside it,
    // are opaque. A lighter of 0 means no extra pixel is drawn.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = glyphSquare.top(); y <= glyphSquare.bottom(); ++y) {
        for (int x = glyphSquare.left(); x <= glyphSquare.right(); ++x)
            image.setPixel(x, y, colour);
    }
    if (lighter != 0)
        image.setPixel(1, 1, lighter);
    return image;
}

QImage shown(const QPixmap& pixmap)
{
    // Converts to ARGB32, so pixel reads and whole-image comparisons do not depend on the pixmap's
    // native format.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixmap of a drawn form, so that it compares with what the engine makes from the same image.
QImage asPixmap(const QImage& image)
{
    // Passes the image through a QPixmap, so any format conversion the engine's pixmaps go through
    // also applies to the reference image.
    return shown(QPixmap::fromImage(image));
}

QPalette disabledColours(const QColor& window, const QColor& windowText)
{
    // Starts from the application palette and changes only the two disabled colours the embossed
    // look uses.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, windowText);
    return palette;
}

// The square drawn in the disabled foreground colour, white to its right and below, transparent elsewhere.
void verifyEmbossedSquare(const QImage& image, const QPalette& palette)
{
    QCOMPARE(image.size(), QSize(16, 16));
    const QRgb foreground = palette.color(QPalette::Disabled, QPalette::WindowText).rgb();
    // The highlight is one pixel wide: the column at x 10 for rows 4-9, and the row at y 10 for
    // columns 4-9. The corner (10,10) belongs to neither, so it must be transparent.
    const QRect highlightColumn(glyphSquare.right() + 1, glyphSquare.top(), 1, glyphSquare.height());
    const QRect highlightRow(glyphSquare.left(), glyphSquare.bottom() + 1, glyphSquare.width(), 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QPoint point(x, y);
            const QRgb pixel = image.pixel(point);
            bool right = false;
            if (glyphSquare.contains(point))
                right = pixel == foreground;
            else if (highlightColumn.contains(point) || highlightRow.contains(point))
                right = pixel == white;
            else
                right = qAlpha(pixel) == 0;
            if (!right)
                QFAIL(qPrintable(QString("pixel (%1, %2) is #%3").arg(x).arg(y).arg(pixel, 8, 16, QLatin1Char('0'))));
        }
    }
}

} // namespace

class tst_IconFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void namesVariantsBySizeModeAndState_data();
    void namesVariantsBySizeModeAndState();
    void classifiesRequestedSizeByLongerSide_data();
    void classifiesRequestedSizeByLongerSide();
    void sharesOneIconPerNameWhateverTheCase();
    void loadsImageOnlyWhenPixmapIsAskedFor();
    void iconWithoutImagesIsNull();
    void normalLookIsBaseImageFittedToRequest_data();
    void normalLookIsBaseImageFittedToRequest();
    void prefersBaseThenCachedVariantThenEmbossedLook();
    void iconOfVariantsOnlyFallsBackToOffStateAndOtherSize();
    void leavesActiveSmallOffLookToStyle();
    void disabledLookIsEmbossedGlyphOnTransparentGround_data();
    void disabledLookIsEmbossedGlyphOnTransparentGround();
    void imageWithoutAlphaIsTransparentWhereTopLeftColourIsAtEverySize();
    void pixmapsAreReusedFromPixmapCache();
    void cachedPixmapsFollowPaletteAndNewImages();
    void createPixmapGivesAnyIconTheEmbossedDisabledLook();
    void nameWithoutImagesMayBeResourceOrThemeIcon_data();
    void nameWithoutImagesMayBeResourceOrThemeIcon();

private:
    void install(const QString& name, const QImage& image, const char* format = "PNG");

    // The root of the search path: images are installed in its data/images folder, and the engine
    // finds them there.
    QTemporaryDir m_root;
};

void tst_IconFactory::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.filePath("data/images")));
    // Points the path lookup at the temporary root, so the engine loads the images this test
    // installs.
    Port::TelvarPath::SetPaths({m_root.path().toStdString()});
}

void tst_IconFactory::cleanupTestCase()
{
    // Restores the path lookup once the whole test case is done.
    Port::TelvarPath::Reset();
}

void tst_IconFactory::install(const QString& name, const QImage& image, const char* format)
{
    // The extension is the lower-cased format, e.g. "PNG" becomes ".png". A name containing "../"
    // writes outside the images folder.
    const QString fileName = m_root.filePath("data/images/" + name + "." + QString::fromLatin1(format).toLower());
    QVERIFY(image.save(fileName, format));
}

void tst_IconFactory::namesVariantsBySizeModeAndState_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");
    QTest::addColumn<QString>("expected");

    // A variant name is the base name, "-", a size letter (l, s or a), a mode letter (d, n or a)
    // and 0 or 1 for Off or On.
    QTest::newRow("large disabled off") << int(Gq_IconFactory::Large) << QIcon::Disabled << QIcon::Off
                                        << "gq-cmd-file-open-ld0";
    QTest::newRow("small normal on") << int(Gq_IconFactory::Small) << QIcon::Normal << QIcon::On
                                     << "gq-cmd-file-open-sn1";
    QTest::newRow("automatic active off")
        << int(Gq_IconFactory::Automatic) << QIcon::Active << QIcon::Off << "gq-cmd-file-open-aa0";
    // The Selected mode has no letter of its own and is named with the Normal mode's "n".
    QTest::newRow("selected counts as normal")
        << int(Gq_IconFactory::Small) << QIcon::Selected << QIcon::Off << "gq-cmd-file-open-sn0";
}

void tst_IconFactory::namesVariantsBySizeModeAndState()
{
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);
    QFETCH(QString, expected);
    QCOMPARE(Gq_IconFactory::getImageName("gq-cmd-file-open", Gq_IconFactory::Size(size), mode, state), expected);
}

void tst_IconFactory::classifiesRequestedSizeByLongerSide_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<int>("expected");

    // The class follows the longer side: up to 23 is small, 24 and above is large, so 16 by 24
    // counts as large.
    QTest::newRow("16") << QSize(16, 16) << int(Gq_IconFactory::Small);
    QTest::newRow("23") << QSize(23, 23) << int(Gq_IconFactory::Small);
    QTest::newRow("24") << QSize(24, 24) << int(Gq_IconFactory::Large);
    QTest::newRow("16 x 24") << QSize(16, 24) << int(Gq_IconFactory::Large);
    QTest::newRow("48") << QSize(48, 48) << int(Gq_IconFactory::Large);
}

void tst_IconFactory::classifiesRequestedSizeByLongerSide()
{
    QFETCH(QSize, requested);
    QFETCH(int, expected);
    QCOMPARE(int(Gq_IconFactory::sizeFor(requested)), expected);
}

void tst_IconFactory::sharesOneIconPerNameWhateverTheCase()
{
    const QIcon icon = Gq_IconFactory::loadIconSet("Shared-Icon");
    // Names that differ only in case give the same QIcon, with the same cache key, while a
    // different name gives another icon.
    QCOMPARE(Gq_IconFactory::loadIconSet("shared-icon").cacheKey(), icon.cacheKey());
    QVERIFY(Gq_IconFactory::loadIconSet("other-icon").cacheKey() != icon.cacheKey());
}

void tst_IconFactory::loadsImageOnlyWhenPixmapIsAskedFor()
{
    // The icon is created before its image file exists. The pixmap request that comes after the
    // install still finds the red image.
    const QIcon icon = Gq_IconFactory::loadIconSet("lazy-icon");
    install("lazy-icon", filled(red));
    QCOMPARE(shown(icon.pixmap(16, QIcon::Normal)).pixel(3, 3), red);
}

void tst_IconFactory::iconWithoutImagesIsNull()
{
    // This file lands in data/, next to the images folder rather than inside it. Neither the name
    // nor a pixmap request reaches it.
    install("../outside-icon", filled(red));
    QVERIFY(Gq_IconFactory::loadIconSet("no-such-icon").isNull());
    QVERIFY(Gq_IconFactory::loadIconSet("../outside-icon").isNull());
    QVERIFY(Gq_IconFactory::loadIconSet("../outside-icon").pixmap(16).isNull());

    // An icon with no images is null, but the same QIcon object stops being null once a variant is
    // added to the image manager.
    const QIcon variantOnly = Gq_IconFactory::loadIconSet("null-until-variant");
    QVERIFY(variantOnly.isNull());
    Gq_ImageManager::getInstance()->addImage("null-until-variant-ld0", filled(red));
    QVERIFY(!variantOnly.isNull());
}

void tst_IconFactory::normalLookIsBaseImageFittedToRequest_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("small") << QSize(16, 16) << QSize(16, 16);
    // A small-class request never enlarges the 16-pixel image: 20 still gives 16, while 12 shrinks
    // it to 12.
    QTest::newRow("small class, room to spare") << QSize(20, 20) << QSize(16, 16);
    QTest::newRow("smaller than small") << QSize(12, 12) << QSize(12, 12);
    QTest::newRow("large") << QSize(24, 24) << QSize(24, 24);
    // A large-class request scales to 24 at most. A 30 by 20 request counts as large by its longer
    // side, but the result must fit the shorter side, giving 20 by 20.
    QTest::newRow("larger than large") << QSize(32, 32) << QSize(24, 24);
    QTest::newRow("large class, narrow") << QSize(30, 20) << QSize(20, 20);
}

void tst_IconFactory::normalLookIsBaseImageFittedToRequest()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    QImage base = glyphImage(blue);
    // The red corner pixel makes the exact comparison fail if the image comes out shifted or
    // flipped.
    base.setPixel(0, 0, red);
    install("fitted-icon", base);
    const QIcon icon = Gq_IconFactory::loadIconSet("fitted-icon");

    const QImage made = shown(icon.pixmap(requested, QIcon::Normal, QIcon::Off));
    QCOMPARE(made.size(), expected);
    if (expected == QSize(16, 16))
        QCOMPARE(made, asPixmap(base));
    if (expected == QSize(24, 24))
        QCOMPARE(made, asPixmap(base.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // The Selected mode yields the same pixmap as Normal.
    QCOMPARE(shown(icon.pixmap(requested, QIcon::Selected, QIcon::Off)), made);
}

void tst_IconFactory::prefersBaseThenCachedVariantThenEmbossedLook()
{
    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    install("order-icon", glyphImage(qRgb(0, 0, 0)));
    // The cache holds a normal-small-off variant (red) and a disabled-small-on variant (blue), and
    // a green disabled-small-off file exists only on disk.
    images->addImage("order-icon-sn0", filled(red));
    images->addImage("order-icon-sd1", filled(blue));
    // Variants are taken from the image manager's cache only, never from the installation.
    install("order-icon-sd0", filled(green));
    const QIcon icon = Gq_IconFactory::loadIconSet("order-icon");

    // The base image wins over the cached normal variant, so red does not appear.
    QCOMPARE(shown(icon.pixmap(16, QIcon::Normal, QIcon::Off)), asPixmap(glyphImage(qRgb(0, 0, 0))));
    // No base look exists for Disabled On, so the cached blue variant is used.
    QCOMPARE(shown(icon.pixmap(16, QIcon::Disabled, QIcon::On)).pixel(0, 0), blue);
    // The green file on disk is not used as a variant, so the disabled-off look is embossed from
    // the base glyph.
    verifyEmbossedSquare(shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off)), QApplication::palette());
}

void tst_IconFactory::iconOfVariantsOnlyFallsBackToOffStateAndOtherSize()
{
    Gq_ImageManager::getInstance()->addImage("variants-icon-sn0", filled(red));
    const QIcon icon = Gq_IconFactory::loadIconSet("variants-icon");

    // The only image is the small normal-off variant. The On state falls back to it, and a
    // 24-pixel request scales it up, keeping red in the middle.
    QCOMPARE(shown(icon.pixmap(16, QIcon::Normal, QIcon::Off)).pixel(5, 5), red);
    QCOMPARE(shown(icon.pixmap(16, QIcon::Normal, QIcon::On)).pixel(5, 5), red);
    const QImage large = shown(icon.pixmap(24, QIcon::Normal, QIcon::Off));
    QCOMPARE(large.size(), QSize(24, 24));
    QCOMPARE(large.pixel(12, 12), red);
    // Without a base image there is nothing to emboss: the style greys the normal look.
    const QImage disabled = shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off));
    QCOMPARE(disabled.size(), QSize(16, 16));
    QVERIFY(disabled.pixel(5, 5) != red);
    // The disabled look is an opaque pixel in another colour, not the red normal look.
    QCOMPARE(qAlpha(disabled.pixel(5, 5)), 255);
}

void tst_IconFactory::leavesActiveSmallOffLookToStyle()
{
    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    install("active-icon", filled(blue));
    images->addImage("active-icon-sa0", filled(red));
    images->addImage("active-icon-sa1", filled(green));
    images->addImage("active-icon-la0", filled(red, 24));
    const QIcon icon = Gq_IconFactory::loadIconSet("active-icon");

    // The style's active look of the base image, which is the base image itself.
    QCOMPARE(shown(icon.pixmap(16, QIcon::Active, QIcon::Off)).pixel(5, 5), blue);
    // For the On state the cached small active variant is used, which is green.
    QCOMPARE(shown(icon.pixmap(16, QIcon::Active, QIcon::On)).pixel(5, 5), green);
    // At 24 pixels the cached large active variant is used, which is red, ahead of the blue base
    // image.
    QCOMPARE(shown(icon.pixmap(24, QIcon::Active, QIcon::Off)).pixel(5, 5), red);
}

void tst_IconFactory::disabledLookIsEmbossedGlyphOnTransparentGround_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QImage>("glyph");

    const QPalette standard = QApplication::palette();
    // The dark window colour lies below three quarters of the lightest grey, 220: were the ground split like
    // the glyph, it would all become foreground.
    const QPalette dark = disabledColours(QColor(0x2a, 0x2a, 0x2a), QColor(0x80, 0x80, 0x80));
    // A 100-grey square with a single 220-grey pixel at (1,1). That pixel falls outside the
    // square, where the check demands transparency.
    const QImage twoTone = glyphImage(qRgb(100, 100, 100), qRgb(220, 220, 220));
    QTest::newRow("black glyph") << "emboss-black" << standard << glyphImage(qRgb(0, 0, 0));
    QTest::newRow("one-colour glyph") << "emboss-coloured" << standard << glyphImage(qRgb(40, 90, 200));
    QTest::newRow("two-tone glyph") << "emboss-two-tone" << standard << twoTone;
    QTest::newRow("two-tone glyph, dark palette") << "emboss-dark" << dark << twoTone;
}

void tst_IconFactory::disabledLookIsEmbossedGlyphOnTransparentGround()
{
    QFETCH(QString, name);
    QFETCH(QPalette, palette);
    QFETCH(QImage, glyph);

    install(name, glyph);
    const QPalette original = QApplication::palette();
    // The row's palette is set only around the pixmap call and restored right after it, so later
    // cases see the original palette. The check still uses the row's colours.
    QApplication::setPalette(palette);
    const QPixmap disabled = Gq_IconFactory::loadIconSet(name).pixmap(16, QIcon::Disabled, QIcon::Off);
    QApplication::setPalette(original);
    verifyEmbossedSquare(shown(disabled), palette);
}

void tst_IconFactory::imageWithoutAlphaIsTransparentWhereTopLeftColourIsAtEverySize()
{
    const QRgb magenta = qRgb(255, 0, 255);
    // RGB32 has no alpha channel, and BMP stores none, so transparency can only come from the
    // magenta ground colour, which is also the pixel at (0,0).
    QImage base(16, 16, QImage::Format_RGB32);
    base.fill(magenta);
    for (int y = glyphSquare.top(); y <= glyphSquare.bottom(); ++y) {
        for (int x = glyphSquare.left(); x <= glyphSquare.right(); ++x)
            base.setPixel(x, y, qRgb(0, 0, 0));
    }
    install("keyed-icon", base, "BMP");
    const QIcon icon = Gq_IconFactory::loadIconSet("keyed-icon");

    const QImage small = shown(icon.pixmap(16, QIcon::Normal, QIcon::Off));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            QCOMPARE(qAlpha(small.pixel(x, y)), base.pixel(x, y) == magenta ? 0 : 255);
    }
    // Scaled after the ground became transparent: the edges blend towards transparency, never towards
    // the key colour.
    const QImage large = shown(icon.pixmap(24, QIcon::Normal, QIcon::Off));
    QCOMPARE(large.size(), QSize(24, 24));
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(large.pixel(12, 12)), 255);
    for (int y = 0; y < 24; ++y) {
        // Magenta has a red value of 255, so any visible pixel blended towards the key colour
        // would show red of 16 or more. Black and transparent pixels pass.
        for (int x = 0; x < 24; ++x)
            QVERIFY(qAlpha(large.pixel(x, y)) == 0 || qRed(large.pixel(x, y)) < 16);
    }
    // The keyed image is embossed the same way as a glyph that was transparent from the start.
    verifyEmbossedSquare(shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off)), QApplication::palette());
}

void tst_IconFactory::pixmapsAreReusedFromPixmapCache()
{
    install("cached-icon", glyphImage(qRgb(0, 0, 0)));
    const QIcon icon = Gq_IconFactory::loadIconSet("Cached-Icon");
    const QPixmap first = icon.pixmap(16, QIcon::Disabled, QIcon::Off);

    // The key joins the lower-cased name, the size, the mode and state numbers, the palette's
    // cache key and the image manager's change count. The icon was asked for as "Cached-Icon" but
    // is keyed as "cached-icon".
    const QString key = QStringLiteral("gq-icon:cached-icon:16x16:%1:%2:%3:%4")
                            .arg(int(QIcon::Disabled))
                            .arg(int(QIcon::Off))
                            .arg(QGuiApplication::palette().cacheKey())
                            .arg(Gq_ImageManager::getInstance()->changeCount());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(key, &cached));
    // The entry in the pixmap cache is the very pixmap the first request returned.
    QCOMPARE(cached.cacheKey(), first.cacheKey());

    // A pixmap planted under the key proves that the second request does not make its own.
    QVERIFY(QPixmapCache::insert(key, QPixmap::fromImage(filled(green))));
    QCOMPARE(shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off)).pixel(5, 5), green);
}

void tst_IconFactory::cachedPixmapsFollowPaletteAndNewImages()
{
    install("changing-icon", glyphImage(qRgb(0, 0, 0)));
    const QIcon icon = Gq_IconFactory::loadIconSet("changing-icon");
    const QPalette original = QApplication::palette();
    const QImage before = shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off));

    QPalette dark = original;
    dark.setColor(QPalette::Disabled, QPalette::WindowText, qRgb(200, 30, 30));
    // A different palette changes the palette part of the key, so a fresh disabled pixmap is drawn
    // in the new foreground colour rather than the cached one being reused.
    QApplication::setPalette(dark);
    const QImage inDark = shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off));
    QApplication::setPalette(original);
    QVERIFY(inDark != before);
    verifyEmbossedSquare(inDark, dark);

    // A variant added by the program takes the place of the generated look.
    Gq_ImageManager::getInstance()->addImage(Gq_IconFactory::getImageName("changing-icon", Gq_IconFactory::Small,
                                                                          QIcon::Disabled, QIcon::Off),
                                             filled(green));
    QCOMPARE(shown(icon.pixmap(16, QIcon::Disabled, QIcon::Off)).pixel(5, 5), green);
}

void tst_IconFactory::createPixmapGivesAnyIconTheEmbossedDisabledLook()
{
    QIcon icon;
    // A plain QIcon, not made by the factory, holding one pixmap of the black glyph.
    icon.addPixmap(QPixmap::fromImage(glyphImage(qRgb(0, 0, 0))));

    verifyEmbossedSquare(shown(Gq_IconFactory::createPixmap(icon, QSize(16, 16), QIcon::Disabled, QIcon::Off)),
                         QApplication::palette());
    // For the Normal mode, createPixmap returns what the icon gives by itself. A null icon gives a
    // null pixmap.
    QCOMPARE(shown(Gq_IconFactory::createPixmap(icon, QSize(16, 16), QIcon::Normal, QIcon::Off)),
             shown(icon.pixmap(16, QIcon::Normal, QIcon::Off)));
    QVERIFY(Gq_IconFactory::createPixmap(QIcon(), QSize(16, 16), QIcon::Disabled, QIcon::Off).isNull());
}

void tst_IconFactory::nameWithoutImagesMayBeResourceOrThemeIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    // One of the library's own images, compiled in as a resource.
    QTest::newRow("resource") << ":/gq/data/images/gq-cmd-file-save.png" << true;
    QTest::newRow("missing resource") << ":/gq/data/images/no-such-image.png" << false;
    QTest::newRow("theme icon") << "gqtest-theme-icon" << true;
    QTest::newRow("neither") << "gqtest-no-such-icon" << false;
}

void tst_IconFactory::nameWithoutImagesMayBeResourceOrThemeIcon()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    // A desktop theme of one icon, made for the test.
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    const QString theme = themes.filePath(QStringLiteral("gqtest"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // A theme index with one fixed 16-pixel directory, into which the blue test icon is saved.
    index.write("[Icon Theme]\nName=gqtest\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QVERIFY(filled(blue).save(theme + QStringLiteral("/16x16/actions/gqtest-theme-icon.png")));
    // The current search paths and theme name are saved, so they can be put back once the icon has
    // been loaded.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("gqtest"));

    // Asked before the theme is put back: a theme icon follows the theme in use.
    const QIcon icon = Gq_IconFactory::loadIconSet(name);
    const bool isNull = icon.isNull();
    const QPixmap pixmap = icon.pixmap(16, 16);
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    // Whether the name is found decides both the icon's nullness and its pixmap's. The theme icon
    // must also show its blue fill at the centre.
    QCOMPARE(isNull, !found);
    QCOMPARE(pixmap.isNull(), !found);
    if (name.startsWith(QLatin1String("gqtest-theme")))
        QCOMPARE(shown(pixmap).pixel(8, 8), blue);
}

GQ_TEST_MAIN(tst_IconFactory)
#include "tst_iconfactory.moc"
