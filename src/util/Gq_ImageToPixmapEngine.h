// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_IconFactory.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QString>

// The engine behind every icon of Gq_IconFactory::loadIconSet: it makes the pixmaps of one base name only
// when Qt asks for them and keeps them in QPixmapCache, since Qt asks again at every paint.
class Gq_ImageToPixmapEngine : public QIconEngine
{
public:
    explicit Gq_ImageToPixmapEngine(const QString& name);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;

    // The embossed disabled look in the application palette's disabled colours, with the window colour
    // masked out.
    static QPixmap createDisabledPixmap(const QImage& image);

private:
    QPixmap createPixmap(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state);
    QPixmap createMissingPixmap(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state);
    QImage baseImage();
    QImage variantImage(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state) const;
    bool hasOwnImages();
    QIcon desktopThemeIcon();

    QString m_name;
    // The installation is searched for the base image once; images added to the image manager later are
    // still seen, since its cache is asked every time.
    bool m_installationSearched = false;
    bool m_themeSearched = false;
    QIcon m_themeIcon;
};
