// SPDX-License-Identifier: BSD-3-Clause
// Draws the library's own images (command icons and the splash image) into data/images.
//
//   cmake --build <build> --target gq_draw_images
//
// builds this program and runs it on the source tree's data/images; run it by hand with another directory
// as its only argument to draw elsewhere. Icons are 16 x 16 with alpha; large tool bars get them scaled
// smoothly to 24 x 24 by the icon factory. Every shape sits on the pixel grid (strokes of odd width on
// half-pixel coordinates) so that the small icons stay sharp.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

namespace colour {
// The palette every icon draws from; the splash reuses the red, green and blue of accent with its
// own alphas, and colour::accent for its top stripe.
const QColor outline(0x3b, 0x4a, 0x5a);
const QColor paper(0xff, 0xff, 0xff);
const QColor paperShade(0xdf, 0xe6, 0xee);
const QColor textLine(0x9a, 0xa8, 0xb6);
const QColor accent(0x2f, 0x7f, 0xd1);
const QColor accentDark(0x1d, 0x5e, 0xa8);
const QColor accentLight(0xdc, 0xec, 0xfb);
const QColor folderBack(0xd9, 0xa5, 0x3a);
const QColor folderFront(0xf3, 0xc7, 0x5a);
const QColor folderEdge(0x9c, 0x72, 0x16);
const QColor green(0x3a, 0x9d, 0x5d);
const QColor red(0xc9, 0x30, 0x2c);
const QColor steel(0x8a, 0x97, 0xa6);
const QColor steelDark(0x4a, 0x58, 0x68);
const QColor board(0xc9, 0x8f, 0x4e);
const QColor boardEdge(0x8a, 0x5a, 0x26);
} // namespace colour

// Round caps and joins; at the default width of 1 on half-pixel coordinates a straight stroke
// covers exactly one row or column of pixels.
QPen pen(const QColor& colour, qreal width = 1.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Needs at least one point, since the first is dereferenced unconditionally; closeSubpath joins
// the last point back to the first, so callers do not repeat it.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto point = points.begin();
    path.moveTo(*point);
    for (++point; point != points.end(); ++point)
        path.lineTo(*point);
    path.closeSubpath();
    return path;
}

// A sheet with a folded top-right corner.
void drawPage(QPainter& p, qreal left, qreal top, qreal right, qreal bottom, qreal fold)
{
    // The outline cuts off the corner, and the shaded fold triangle is drawn over it; with
    // drawFileNew's right 11.5, top 1.5 and fold 3, the cut runs from (8.5, 1.5) to (11.5, 4.5).
    p.setPen(pen(colour::outline));
    p.setBrush(colour::paper);
    p.drawPath(polygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}));
    p.setBrush(colour::paperShade);
    p.drawPath(polygon({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}));
}

// Leaves the text-line pen set on the painter; the brush is untouched.
void drawTextLines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> ys)
{
    p.setPen(pen(colour::textLine));
    for (qreal y : ys)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

void drawFileNew(QPainter& p)
{
    // The page comes first so the badge covers its bottom right; the badge's radius 4 around
    // (11.5, 11.5) reaches 15.5, still inside the 16-pixel image.
    drawPage(p, 2.5, 1.5, 11.5, 14.5, 3);
    drawTextLines(p, 4.5, 8.5, {6.5, 8.5});
    // A paper-coloured rim separates the badge from the page outline beneath it.
    p.setPen(pen(colour::paper, 1.0));
    p.setBrush(colour::green);
    p.drawEllipse(QPointF(11.5, 11.5), 4.0, 4.0);
    p.setPen(pen(colour::paper, 1.6));
    p.drawLine(QPointF(11.5, 9.5), QPointF(11.5, 13.5));
    p.drawLine(QPointF(9.5, 11.5), QPointF(13.5, 11.5));
}

void drawFileOpen(QPainter& p)
{
    // Back of the folder, then the sheet, then the front flap, so the flap hides the sheet's lower
    // part.
    p.setPen(pen(colour::folderEdge));
    p.setBrush(colour::folderBack);
    p.drawPath(polygon({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}}));
    p.setPen(pen(colour::outline));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(2.5, 5.5, 9, 6));
    p.setPen(pen(colour::folderEdge));
    p.setBrush(colour::folderFront);
    p.drawPath(polygon({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}));
}

void drawFileSave(QPainter& p)
{
    p.setPen(pen(colour::accentDark));
    p.setBrush(colour::accent);
    p.drawPath(polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    // The shutter and label fills are drawn without a pen; the shutter rectangle at (4, 2) spans
    // whole pixels 4 to 11 across and 2 to 5 down.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::paperShade);
    p.drawRect(QRectF(4, 2, 8, 4));
    p.setBrush(colour::accentDark);
    p.drawRect(QRectF(9, 2.5, 2, 3));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    p.setPen(pen(colour::textLine));
    p.drawLine(QPointF(5.5, 10.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(5.5, 12.5), QPointF(10.5, 12.5));
}

void drawFilePrint(QPainter& p)
{
    p.setPen(pen(colour::outline));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    // Paper going in, then the body over it, then the indicator, then the paper coming out, which
    // is drawn last so it overlaps the body's bottom edge.
    p.setPen(pen(colour::steelDark));
    p.setBrush(colour::steel);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::green);
    p.drawRect(QRectF(11, 7, 2, 1));
    p.setPen(pen(colour::outline));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    drawTextLines(p, 6.5, 9.5, {11.5, 12.5});
}

void drawEditCut(QPainter& p)
{
    // The two blades cross near x = 8; the pivot dot is drawn over the crossing.
    p.setPen(pen(colour::steelDark, 1.5));
    p.drawLine(QPointF(6.0, 10.4), QPointF(11.0, 1.5));
    p.drawLine(QPointF(10.0, 10.4), QPointF(5.0, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::steelDark);
    p.drawEllipse(QPointF(8.0, 6.6), 0.9, 0.9);
    // The rings are centred on pixel centres with clear middles, so that the silhouette of the disabled
    // look keeps its holes.
    p.setPen(pen(colour::red, 1.4));
    // NoBrush keeps the ring middles transparent.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
}

void drawEditCopy(QPainter& p)
{
    p.setPen(pen(colour::outline));
    // The back sheet is shaded and drawn first; the front one, offset by (5, 3), covers part of it
    // and alone carries text lines.
    p.setBrush(colour::paperShade);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
    drawTextLines(p, 8.5, 12.5, {7.5, 9.5, 11.5});
}

void drawEditPaste(QPainter& p)
{
    p.setPen(pen(colour::boardEdge));
    p.setBrush(colour::board);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1, 1);
    p.setPen(pen(colour::outline));
    p.setBrush(colour::paper);
    p.drawRect(QRectF(4.5, 5.5, 7, 8));
    p.setPen(pen(colour::steelDark));
    p.setBrush(colour::steel);
    // The clip is drawn last, over the board's top edge.
    p.drawRoundedRect(QRectF(5.5, 1.5, 5, 3), 1, 1);
    drawTextLines(p, 6.5, 9.5, {8.5, 10.5});
}

void drawEditUndo(QPainter& p)
{
    QPainterPath curve;
    curve.moveTo(12.5, 13.0);
    curve.cubicTo(15.0, 7.5, 11.5, 5.5, 6.0, 5.5);
    // The curve's end at (6.0, 5.5) lies inside the arrowhead triangle drawn after it, whose base
    // is at x = 6.5, so the head hides the end of the thick stroke.
    p.setPen(pen(colour::accent, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(pen(colour::accent, 1.0));
    p.setBrush(colour::accent);
    p.drawPath(polygon({{1.5, 5.5}, {6.5, 1.5}, {6.5, 9.5}}));
}

void drawEditRedo(QPainter& p)
{
    // Mirrors the undo icon: x becomes 16 - x, so the arrow tip at 1.5 lands on 14.5 and
    // half-pixel coordinates stay on half pixels; the transform stays on this icon's own painter
    // only.
    p.translate(16, 0);
    p.scale(-1, 1);
    drawEditUndo(p);
}

void drawEditFind(QPainter& p)
{
    // The handle is drawn first so the lens covers its inner end.
    p.setPen(pen(colour::outline, 2.6));
    p.drawLine(QPointF(10.0, 10.0), QPointF(13.8, 13.8));
    p.setPen(pen(colour::outline, 1.5));
    p.setBrush(colour::accentLight);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(pen(colour::paper, 1.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: the highlight starts at 100 degrees and
    // sweeps 70 degrees counter-clockwise, along the lens's upper left.
    p.drawArc(QRectF(3.8, 3.8, 5.4, 5.4), 100 * 16, 70 * 16);
}

void drawHelp(QPainter& p)
{
    p.setPen(pen(colour::accentDark));
    p.setBrush(colour::accent);
    // The disc of radius 7 around (8, 8) covers 1 to 15 on both axes; the question mark is two
    // cubic curves and a dot filled without a pen.
    p.drawEllipse(QPointF(8, 8), 7, 7);
    QPainterPath question;
    question.moveTo(5.7, 6.0);
    question.cubicTo(5.7, 3.4, 10.3, 3.4, 10.3, 6.0);
    question.cubicTo(10.3, 7.7, 8.0, 7.8, 8.0, 9.6);
    p.setPen(pen(colour::paper, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::paper);
    p.drawEllipse(QPointF(8.0, 12.2), 1.1, 1.1);
}

// A calm light ground: the program writes its title from (25, 115) downwards in black, so the left and middle
// stay plain, and the decoration keeps to the top right and the bottom edge.
void drawSplash(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    const qreal h = size.height();

    // A diagonal gradient; for the 400 x 300 splash it runs from the top-left corner to (140,
    // 300).
    QLinearGradient ground(0, 0, w * 0.35, h);
    ground.setColorAt(0, QColor(0xfa, 0xfb, 0xfd));
    ground.setColorAt(1, QColor(0xe2, 0xea, 0xf3));
    p.fillRect(QRectF(0, 0, w, h), ground);

    // A glow centred on the top-right corner fading to transparent at 0.55 of the width (220 at
    // width 400); filling the whole rectangle leaves everything outside that radius unchanged.
    QRadialGradient glow(QPointF(w, 0), w * 0.55);
    glow.setColorAt(0, QColor(0x2f, 0x7f, 0xd1, 70));
    glow.setColorAt(1, QColor(0x2f, 0x7f, 0xd1, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // Three stacked application windows in the top-right corner.
    const QRectF card(0, 0, 92, 58);
    // Each card is 16 to the right of and 16 below the previous one and is drawn over it, so the
    // last is the front one; at width 400 the stack spans x 250 to 374 and y 18 to 108, clear of
    // the title at (25, 115).
    const QPointF origins[] = {{w - 150, 18}, {w - 134, 34}, {w - 118, 50}};
    const int titleAlphas[] = {110, 170, 255};
    for (int i = 0; i < 3; ++i) {
        const QRectF window = card.translated(origins[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1d, 0x3a, 0x5c, 28));
        // The shadow is the card offset by (2, 3), drawn before the card so only its edge shows.
        p.drawRoundedRect(window.translated(2, 3), 5, 5);
        p.setBrush(QColor(0xff, 0xff, 0xff, 235));
        p.setPen(QPen(QColor(0x9a, 0xb3, 0xcc), 1));
        p.drawRoundedRect(window, 5, 5);
        QColor title = colour::accent;
        title.setAlpha(titleAlphas[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(title);
        QPainterPath bar;
        bar.addRoundedRect(window, 5, 5);
        p.save();
        // Clipping the rounded card to its top 11 pixels gives the title bar rounded top corners
        // and a straight lower edge; save and restore keep the clip off later drawing.
        p.setClipRect(QRectF(window.left(), window.top(), window.width(), 11));
        p.drawPath(bar);
        p.restore();
    }
    // The front window shows a tool bar and a few lines of content.
    const QRectF front = card.translated(origins[2]);
    // The pen is still NoPen from the loop above, so these shapes are fills only; four 8-pixel
    // buttons 11 apart sit 16 below the card's top, under the 11-pixel title bar.
    p.setBrush(QColor(0xdc, 0xec, 0xfb));
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(front.left() + 7 + i * 11, front.top() + 16, 8, 8), 1.5, 1.5);
    p.setBrush(QColor(0xc9, 0xd6, 0xe3));
    // Content lines at 31, 38 and 45 below the card's top, 3 high, so the last ends at 48 inside
    // the 58-pixel card.
    const qreal lineWidths[] = {70, 56, 64};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(front.left() + 7, front.top() + 31 + i * 7, lineWidths[i], 3), 1.5, 1.5);

    // Two soft waves along the bottom edge.
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        // With h = 300 the bases are 266 and 280; each wave runs from base + 10 at the left to
        // base - 6 at the right and is closed along the bottom edge, the second more opaque and
        // drawn over the first.
        const qreal base = h - 34 + i * 14;
        wave.moveTo(0, base + 10);
        wave.cubicTo(w * 0.3, base - 12, w * 0.6, base + 22, w, base - 6);
        wave.lineTo(w, h);
        wave.lineTo(0, h);
        wave.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x7f, 0xd1, i == 0 ? 40 : 70));
        p.drawPath(wave);
    }

    // The 4-pixel accent stripe along the top is drawn last, over the glow.
    p.fillRect(QRectF(0, 0, w, 4), colour::accent);
}

bool save(const QImage& image, const QDir& directory, const char* name)
{
    // The name gets ".png" appended; success prints the path to standard output, failure prints to
    // standard error.
    const QString fileName = directory.filePath(QString::fromLatin1(name) + QLatin1String(".png"));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(fileName, "PNG")) {
        std::fprintf(stderr, "drawimages: cannot write %s\n", qPrintable(fileName));
        return false;
    }
    std::printf("%s\n", qPrintable(fileName));
    return true;
}

bool drawIcon(const QDir& directory, const char* name, const std::function<void(QPainter&)>& draw)
{
    // A new QImage holds undefined pixels, so it is filled transparent before any painting.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Ending the painter before saving makes sure all painting has reached the image.
    painter.end();
    return save(image, directory, name);
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the current directory; a missing directory is reported, not created.
    const QDir directory(QString::fromLocal8Bit(argc > 1 ? argv[1] : "."));
    if (!directory.exists()) {
        std::fprintf(stderr, "drawimages: no directory %s\n", qPrintable(directory.path()));
        return 1;
    }

    // Names carry the "gq-cmd-" prefix the hand-built probe window adds when it looks up
    // "gq-cmd-<command>.png"; help-contents and help-topics share one drawing.
    const struct
    {
        const char* name;
        void (*draw)(QPainter&);
    } icons[] = {
        {"gq-cmd-file-new", drawFileNew},     {"gq-cmd-file-open", drawFileOpen}, {"gq-cmd-file-save", drawFileSave},
        {"gq-cmd-file-print", drawFilePrint}, {"gq-cmd-edit-cut", drawEditCut},   {"gq-cmd-edit-copy", drawEditCopy},
        {"gq-cmd-edit-paste", drawEditPaste}, {"gq-cmd-edit-undo", drawEditUndo}, {"gq-cmd-edit-redo", drawEditRedo},
        {"gq-cmd-edit-find", drawEditFind},   {"gq-cmd-help-contents", drawHelp}, {"gq-cmd-help-topics", drawHelp},
    };
    bool written = true;
    for (const auto& icon : icons)
        written = drawIcon(directory, icon.name, icon.draw) && written;

    // Not filled first: the opaque ground gradient covers every pixel; RGB32 drops the alpha
    // before saving.
    QImage splash(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSplash(painter, splash.size());
    painter.end();
    written = save(splash.convertToFormat(QImage::Format_RGB32), directory, "gq-splash-screen") && written;

    // Exit status 1 if any file could not be written.
    return written ? 0 : 1;
}
