// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ProgressListViewItem.h"

#include <QIcon>
#include <QImage>
#include <QStringList>

#include <array>

namespace {

// Four quarter turns bring the start icon back to where it began, so there are four frames; the
// frame counter runs 1 to frameCount and frames[frame - 1] holds the picture.
constexpr int frameCount = 4;

// The pixmap a quarter turn clockwise: the pixel at (x, y) of an image h pixels high goes to (h - 1 - y, x).
// The alpha channel, which masks the icon, turns with it.
QPixmap quarterTurn(const QPixmap& pixmap)
{
    // ARGB32 stores each pixel as one 32-bit QRgb, so every scan line can be read as an array of
    // width() pixels.
    const QImage source = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Width and height swap: a 16 by 8 pixmap turns into one 8 wide and 16 high.
    QImage turned(source.height(), source.width(), QImage::Format_ARGB32);
    const int h = source.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // Each source row becomes a column of the result: with h = 2, row 0 fills column 1 and row
        // 1 fills column 0, so the top edge ends up on the right.
        for (int x = 0; x < source.width(); ++x)
            reinterpret_cast<QRgb*>(turned.scanLine(x))[h - 1 - y] = row[x];
    }
    return QPixmap::fromImage(turned);
}

// Qt has no constructor for an entry placed after another with texts; they are set once it is placed.
void setColumnTexts(QTreeWidgetItem* item, const QStringList& texts)
{
    // The qualified call picks QTreeWidgetItem's own setText rather than a same-named one declared
    // by the derived class.
    for (int column = 0; column < texts.size(); ++column)
        item->QTreeWidgetItem::setText(column, texts.at(column));
}

} // namespace

class Gq_ProgressListViewItemPrivate
{
public:
    std::array<QPixmap, frameCount> frames;
    QPixmap endIcon;
    // Frames count from 1, so frame 1 shows frames[0], the start icon as given.
    int frame = 1;
};

Gq_ProgressListViewItem::Gq_ProgressListViewItem(QTreeWidget* parent, const QString& text0, const QString& text1,
                                                 const QString& text2, const QString& text3, const QString& text4,
                                                 const QString& text5, const QString& text6, const QString& text7)
    : QTreeWidgetItem(parent, {text0, text1, text2, text3, text4, text5, text6, text7})
    , d(new Gq_ProgressListViewItemPrivate)
{
}

Gq_ProgressListViewItem::Gq_ProgressListViewItem(QTreeWidget* parent, QTreeWidgetItem* preceding, const QString& text0,
                                                 const QString& text1, const QString& text2, const QString& text3,
                                                 const QString& text4, const QString& text5, const QString& text6,
                                                 const QString& text7)
    : QTreeWidgetItem(parent, preceding)
    , d(new Gq_ProgressListViewItemPrivate)
{
    setColumnTexts(this, {text0, text1, text2, text3, text4, text5, text6, text7});
}

Gq_ProgressListViewItem::Gq_ProgressListViewItem(QTreeWidgetItem* parent, const QString& text0, const QString& text1,
                                                 const QString& text2, const QString& text3, const QString& text4,
                                                 const QString& text5, const QString& text6, const QString& text7)
    : QTreeWidgetItem(parent, {text0, text1, text2, text3, text4, text5, text6, text7})
    , d(new Gq_ProgressListViewItemPrivate)
{
}

Gq_ProgressListViewItem::Gq_ProgressListViewItem(QTreeWidgetItem* parent, QTreeWidgetItem* preceding,
                                                 const QString& text0, const QString& text1, const QString& text2,
                                                 const QString& text3, const QString& text4, const QString& text5,
                                                 const QString& text6, const QString& text7)
    : QTreeWidgetItem(parent, preceding)
    , d(new Gq_ProgressListViewItemPrivate)
{
    setColumnTexts(this, {text0, text1, text2, text3, text4, text5, text6, text7});
}

Gq_ProgressListViewItem::~Gq_ProgressListViewItem() = default;

void Gq_ProgressListViewItem::setText(int column, const QString& text)
{
    QTreeWidgetItem::setText(column, text);
}

QString Gq_ProgressListViewItem::getText(int column) const
{
    return text(column);
}

void Gq_ProgressListViewItem::setStartIcon(const QPixmap* pixmap)
{
    // Clearing first means a null or empty pixmap leaves all four frames empty instead of keeping
    // the turns of an older icon.
    d->frames = {};
    if (pixmap && !pixmap->isNull()) {
        d->frames[0] = *pixmap;
        // Frame 2 is the icon turned 90 degrees clockwise, frame 3 is 180 and frame 4 is 270, each
        // built from the one before.
        for (int frame = 1; frame < frameCount; ++frame)
            d->frames[size_t(frame)] = quarterTurn(d->frames[size_t(frame - 1)]);
    }
    // Resetting shows the new first frame in column 0 at once and restarts the cycle.
    reset();
}

QPixmap Gq_ProgressListViewItem::getStartIcon() const
{
    return d->frames[0];
}

void Gq_ProgressListViewItem::setEndIcon(const QPixmap* pixmap)
{
    // A null pointer clears the end icon; otherwise the pixmap is held by value.
    d->endIcon = pixmap ? *pixmap : QPixmap();
    // Setting the end icon also puts column 0 back on the first start frame; the end icon appears
    // only through showEndIcon.
    reset();
}

QPixmap Gq_ProgressListViewItem::getEndIcon() const
{
    return d->endIcon;
}

void Gq_ProgressListViewItem::showEndIcon()
{
    // The frame counter is left alone, so a later tick resumes from the frame after the one last
    // shown.
    setIcon(0, QIcon(d->endIcon));
}

void Gq_ProgressListViewItem::tick()
{
    // Advances through 1, 2, 3, 4 and back to 1: from 4, 4 % 4 + 1 gives 1; from 2, 2 % 4 + 1
    // gives 3.
    d->frame = d->frame % frameCount + 1;
    showFrame();
}

void Gq_ProgressListViewItem::reset()
{
    d->frame = 1;
    showFrame();
}

int Gq_ProgressListViewItem::getFrame() const
{
    return d->frame;
}

void Gq_ProgressListViewItem::showFrame()
{
    // frame stays within 1 to frameCount, so the index stays within 0 to 3.
    setIcon(0, QIcon(d->frames[size_t(d->frame - 1)]));
}
