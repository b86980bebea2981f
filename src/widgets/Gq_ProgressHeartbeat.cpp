// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ProgressHeartbeat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// Four frames, each 16 pixels square.
constexpr int frameCount = 4;
constexpr int frameSide = 16;

// Frame n (0 to 3): a ring of four dots with a bright one that moves a quarter turn per frame.
QPixmap heartbeatFrame(int frame)
{
    QPixmap pixmap(frameSide, frameSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The dots sit at the top, right, bottom and left, 4.5 pixels from the centre, so frames 0 to
    // 3 move the bright dot clockwise. The larger radius of 3.2 still fits inside the 16-pixel
    // frame.
    const QPointF centres[frameCount] = {{8, 3.5}, {12.5, 8}, {8, 12.5}, {3.5, 8}};
    for (int dot = 0; dot < frameCount; ++dot) {
        painter.setBrush(dot == frame ? QColor(0, 120, 215) : QColor(160, 190, 220));
        const qreal radius = dot == frame ? 3.2 : 2.2;
        painter.drawEllipse(centres[dot], radius, radius);
    }
    return pixmap;
}

} // namespace

class Gq_ProgressHeartbeatPrivate
{
public:
    // Made per widget rather than once per process: pixmaps must not outlive the application object.
    const std::array<QPixmap, frameCount> frames = {heartbeatFrame(0), heartbeatFrame(1), heartbeatFrame(2),
                                                    heartbeatFrame(3)};
    QLabel* graphic = nullptr;
    // Frames are counted from 1 to 4 while the array index starts at 0, so show() subtracts one.
    int frame = 1;

    void show() { graphic->setPixmap(frames[size_t(frame - 1)]); }
};

Gq_ProgressHeartbeat::Gq_ProgressHeartbeat(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d(new Gq_ProgressHeartbeatPrivate)
{
    setObjectName(name ? QLatin1String(name) : QLatin1String("Gq_ProgressHeartbeat"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("Gq_ProgressHeartbeatLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    d->graphic = new QLabel(this);
    d->graphic->setObjectName(QStringLiteral("Gq_ProgressHeartbeatGraphic"));
    d->graphic->setFixedSize(frameSide, frameSide);
    layout->addWidget(d->graphic);
    d->show();
}

Gq_ProgressHeartbeat::~Gq_ProgressHeartbeat() = default;

void Gq_ProgressHeartbeat::tick()
{
    // This cycles 1→2→3→4→1: at frame 4, 4 % 4 + 1 gives 1.
    d->frame = d->frame % frameCount + 1;
    d->show();
}

void Gq_ProgressHeartbeat::reset()
{
    // Frame 1 shows array index 0, with the bright dot at the top.
    d->frame = 1;
    d->show();
}

int Gq_ProgressHeartbeat::getFrame() const
{
    return d->frame;
}

QLabel* Gq_ProgressHeartbeat::getGraphic() const
{
    return d->graphic;
}

QObject* Gq_ProgressHeartbeat::qObject()
{
    return this;
}
