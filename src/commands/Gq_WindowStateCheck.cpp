// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_WindowStateCheck.h"

#include <QDataStream>
#include <QRect>
#include <QSize>

#include <utility>

namespace {

// The markers QMainWindow writes into its state (stable since Qt 4.3, read back by every later version).
constexpr int versionMarker = 0xff;
constexpr quint8 toolBarSection = 0xfe;
constexpr quint8 toolBarSectionWithGeometry = 0xfc;
constexpr quint8 dockSection = 0xfd;
constexpr quint8 floatingTabsSection = 0xf9;
constexpr quint8 dockSequence = 0xfc;
constexpr quint8 dockTabs = 0xfa;
constexpr quint8 dockWidget = 0xfb;

// Top, bottom, left and right.
constexpr int areaCount = 4;
// A layout of a few dozen bars takes a few kilobytes; far more is not a state this window wrote.
constexpr qsizetype maxStateSize = 256 * 1024;
// Each nested split holds at least one dock widget, so a sound state nests no deeper than it has dock widgets;
// the bound keeps a crafted one from exhausting the stack in Qt's recursive reader.
constexpr int maxNesting = 32;

// Reads the state once, front to back, through one stream. m_toolBarsLeft and m_dockWidgetsLeft
// shrink as records are read, so all sections together can never claim more bars than the window
// has. Only fault() is called, once per reader.
class StateReader
{
public:
    StateReader(const QByteArray& state, int toolBars, int dockWidgets)
        : m_stream(state)
        , m_toolBarsLeft(toolBars)
        , m_dockWidgetsLeft(dockWidgets)
    {
        // Fixes how QString, QSize and QRect are decoded, so the walk does not depend on the Qt
        // version that runs it.
        m_stream.setVersion(QDataStream::Qt_5_0);
    }

    QString fault(int version)
    {
        qint32 marker = 0;
        qint32 stateVersion = 0;
        // A short state leaves the stream's status non-Ok, so ok() is checked before either value
        // is trusted.
        m_stream >> marker >> stateVersion;
        if (!ok() || marker != versionMarker)
            return QStringLiteral("no version marker");
        if (stateVersion != version)
            return QStringLiteral("version %1 instead of %2").arg(stateVersion).arg(version);
        bool toolBarsSeen = false;
        bool docksSeen = false;
        // A tag the reader does not know ends the walk, since the length of its section cannot be
        // told and so it cannot be skipped.
        while (!m_stream.atEnd()) {
            quint8 section = 0;
            m_stream >> section;
            QString problem;
            if (section == toolBarSection || section == toolBarSectionWithGeometry) {
                // std::exchange hands back the old flag, so only the second section of a kind is
                // refused.
                if (std::exchange(toolBarsSeen, true))
                    return QStringLiteral("a second tool-bar section");
                problem = toolBarFault(section == toolBarSectionWithGeometry);
            } else if (section == dockSection) {
                if (std::exchange(docksSeen, true))
                    return QStringLiteral("a second dock section");
                problem = dockAreasFault();
            } else if (section == floatingTabsSection) {
                // Floating tabs draw on the same m_dockWidgetsLeft as the dock section, so their
                // widgets count against the same total.
                QRect geometry;
                m_stream >> geometry;
                problem = dockInfoFault(0);
            } else {
                return QStringLiteral("unknown section %1").arg(section);
            }
            if (!problem.isEmpty())
                return problem;
            // Catches reads that ran past the end where the section itself never looked at the
            // status, such as the corner values of dockAreasFault().
            if (!ok())
                return QStringLiteral("truncated");
        }
        return QString();
    }

private:
    // Once a read fails, the status stays non-Ok for every later read, so one test after a group
    // of reads covers them all.
    bool ok() const { return m_stream.status() == QDataStream::Ok; }

    // A count read from the state, bounded by what is left of the window's own bars.
    bool takeCount(qint32 count, int& left)
    {
        // For example, with left at 3 a count of 2 leaves 1, and a following count of 2 is
        // refused. A count is also refused when the read that produced it failed.
        if (!ok() || count < 0 || count > left)
            return false;
        left -= count;
        return true;
    }

    QString toolBarFault(bool withGeometry)
    {
        qint32 lines = 0;
        m_stream >> lines;
        // The number of lines is checked against a copy: lines are bounded by the tool bars, but
        // only the per-line counts use them up.
        int linesLeft = m_toolBarsLeft;
        if (!takeCount(lines, linesLeft))
            return QStringLiteral("%1 tool-bar lines for %2 tool bars").arg(lines).arg(m_toolBarsLeft);
        for (qint32 line = 0; line < lines; ++line) {
            qint32 area = -1;
            qint32 count = 0;
            m_stream >> area >> count;
            if (!ok() || area < 0 || area >= areaCount)
                return QStringLiteral("tool-bar area %1").arg(area);
            if (!takeCount(count, m_toolBarsLeft))
                return QStringLiteral("%1 more tool bars than the window has").arg(count);
            for (qint32 item = 0; item < count; ++item) {
                QString name;
                quint8 shownAndOrientation = 0;
                qint32 position = 0;
                qint32 preferredSize = 0;
                quint32 geometry = 0;
                // The variant with geometry carries one more 32-bit value per record. It is read
                // into the same discarded variable.
                m_stream >> name >> shownAndOrientation >> position >> preferredSize >> geometry;
                if (withGeometry)
                    m_stream >> geometry;
                if (!ok())
                    return QStringLiteral("truncated tool-bar record");
            }
        }
        return QString();
    }

    QString dockAreasFault()
    {
        qint32 areas = 0;
        m_stream >> areas;
        // Zero to four areas are accepted. Unlike tool-bar lines, this count is not tied to the
        // window's bars.
        if (!ok() || areas < 0 || areas > areaCount)
            return QStringLiteral("%1 dock areas").arg(areas);
        for (qint32 i = 0; i < areas; ++i) {
            qint32 area = -1;
            QSize size;
            m_stream >> area >> size;
            // Qt indexes its array of areas with this number unchecked.
            if (!ok() || area < 0 || area >= areaCount)
                return QStringLiteral("dock area %1").arg(area);
            const QString problem = dockInfoFault(0);
            if (!problem.isEmpty())
                return problem;
        }
        QSize centralSize;
        qint32 corners[4] = {};
        m_stream >> centralSize >> corners[0] >> corners[1] >> corners[2] >> corners[3];
        // Each corner must hold exactly one of the four single dock areas of Qt::DockWidgetArea.
        for (const qint32 corner : corners) {
            if (corner != Qt::LeftDockWidgetArea && corner != Qt::RightDockWidgetArea && corner != Qt::TopDockWidgetArea
                && corner != Qt::BottomDockWidgetArea)
                return QStringLiteral("corner area %1").arg(corner);
        }
        return QString();
    }

    // One dock area, a nested split of one, or a group of tabs.
    QString dockInfoFault(int depth)
    {
        // Depth starts at 0, so levels 0 to maxNesting (33 in all) are accepted before the walk
        // stops.
        if (depth > maxNesting)
            return QStringLiteral("dock areas nested too deep");
        quint8 kind = 0;
        m_stream >> kind;
        // The kind is checked before anything that depends on it is read. Only tabs carry the
        // extra current-tab value.
        if (kind != dockSequence && kind != dockTabs)
            return QStringLiteral("dock layout kind %1").arg(kind);
        if (kind == dockTabs) {
            qint32 currentTab = 0;
            m_stream >> currentTab;
        }
        quint8 orientation = 0;
        qint32 count = 0;
        m_stream >> orientation >> count;
        // The byte must equal one of the two Qt::Orientation values.
        if (orientation != Qt::Horizontal && orientation != Qt::Vertical)
            return QStringLiteral("dock orientation %1").arg(orientation);
        // Every item is a dock widget or a split holding at least one.
        int itemsLeft = m_dockWidgetsLeft;
        // Again checked against a copy: the item count bounds the loop, but only dock-widget items
        // use up m_dockWidgetsLeft.
        if (!takeCount(count, itemsLeft))
            return QStringLiteral("%1 dock items for %2 dock widgets").arg(count).arg(m_dockWidgetsLeft);
        for (qint32 item = 0; item < count; ++item) {
            quint8 itemKind = 0;
            m_stream >> itemKind;
            qint32 geometry[4] = {};
            if (itemKind == dockWidget) {
                QString name;
                quint8 flags = 0;
                m_stream >> name >> flags >> geometry[0] >> geometry[1] >> geometry[2] >> geometry[3];
                // Since takeCount() checks the status, a record cut short inside the name or
                // geometry is reported here as well.
                if (!takeCount(1, m_dockWidgetsLeft))
                    return QStringLiteral("more dock widgets than the window has");
            } else if (itemKind == dockSequence) {
                m_stream >> geometry[0] >> geometry[1] >> geometry[2] >> geometry[3];
                // A nested split uses no dock widget itself. Its depth is what keeps a chain of
                // empty splits from recursing without end.
                const QString problem = dockInfoFault(depth + 1);
                if (!problem.isEmpty())
                    return problem;
            } else {
                return QStringLiteral("dock item kind %1").arg(itemKind);
            }
            if (!ok())
                return QStringLiteral("truncated dock record");
        }
        return QString();
    }

    QDataStream m_stream;
    int m_toolBarsLeft;
    int m_dockWidgetsLeft;
};

} // namespace

QString gqWindowStateFault(const QByteArray& state, int version, int toolBars, int dockWidgets)
{
    // The size bound is checked before any byte is read, so an oversized state is refused without
    // being walked.
    if (state.size() > maxStateSize)
        return QStringLiteral("%1 bytes").arg(state.size());
    // An empty result means the whole state was walked without a fault and restoreState() may be
    // given it.
    return StateReader(state, toolBars, dockWidgets).fault(version);
}
