// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QLabel>
#include <QString>

#include <memory>

class Gq_LinkLabelImpl;

/**
 * @brief A label that behaves like a hyperlink: blue, underlined, and a click on its text opens its address.
 *
 * Moving the pointer onto the text shows the pointing hand and the tool tip and emits mouseOverLink(); leaving it
 * restores the arrow, removes the tool tip and emits mouseAwayFromLink(). Releasing the left button over the text
 * emits mouseClicked(); once an address is set, each click opens it once in the web browser, through the help
 * manager. Where no browser can be started, the label says so in a message box.
 *
 * @code
 * auto* link = new Gq_LinkLabel(tr("Release notes"), aboutPage);
 * link->setUrl("https://example.org/release-notes");
 * link->setToolTip("https://example.org/release-notes");
 * @endcode
 *
 * @note GUI thread only. Only the text counts as the link, not the rest of a wider label.
 */
class GQ_EXPORT Gq_LinkLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_LinkLabel)

public:
    /**
     * @brief An empty link label, with no address yet: a click opens nothing until setUrl().
     * @param parent the parent widget, or null
     * @param name the object name
     * @param flags the widget's window flags
     */
    explicit Gq_LinkLabel(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    /** @brief A link label showing the text; the other arguments are as for the first constructor. */
    Gq_LinkLabel(const QString& text, QWidget* parent = nullptr, const char* name = nullptr,
                 Qt::WindowFlags flags = {});
    /** @brief A link label showing the text, the buddy of a widget (see QLabel::setBuddy()). */
    Gq_LinkLabel(QWidget* buddy, const QString& text, QWidget* parent = nullptr, const char* name = nullptr,
                 Qt::WindowFlags flags = {});
    ~Gq_LinkLabel() override;

    /** @brief The address opened by a click; setting it again keeps one launch per click. */
    void setUrl(const QString& url);
    /** @return The address a click opens; empty until setUrl(). */
    QString url() const;
    /** @brief The tool tip shown while the pointer is over the text (none when empty). */
    void setToolTip(const QString& text);
    /** @return The tool tip set by setToolTip(), whether or not the pointer is over the text now. */
    QString toolTip() const;

    /** @brief Whether a point of the label lies on its text (the part that acts as the link). */
    bool isOverText(const QPoint& position) const;

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** The pointer moved onto the text; emitted once on the way in, not on each move. */
    void mouseOverLink();
    /** The pointer left the text, or the label, after being over the text. */
    void mouseAwayFromLink();
    /** The left button was released over the text. Once setUrl() has been called, this also opens the address. */
    void mouseClicked();

protected:
    /** Follows the pointer onto and off the text: cursor, tool tip and the signals above. */
    void mouseMoveEvent(QMouseEvent* event) override;
    /** Emits mouseClicked() when the left button is released over the text. */
    void mouseReleaseEvent(QMouseEvent* event) override;
    /** Treats leaving the label as leaving the text. */
    void leaveEvent(QEvent* event) override;

private:
    void init();
    void setOverLink(bool over);

    std::unique_ptr<Gq_LinkLabelImpl> const d;
};
