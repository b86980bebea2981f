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
    explicit Gq_LinkLabel(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    Gq_LinkLabel(const QString& text, QWidget* parent = nullptr, const char* name = nullptr,
                 Qt::WindowFlags flags = {});
    Gq_LinkLabel(QWidget* buddy, const QString& text, QWidget* parent = nullptr, const char* name = nullptr,
                 Qt::WindowFlags flags = {});
    ~Gq_LinkLabel() override;

    /** @brief The address opened by a click; setting it again keeps one launch per click. */
    void setUrl(const QString& url);
    QString url() const;
    /** @brief The tool tip shown while the pointer is over the text (none when empty). */
    void setToolTip(const QString& text);
    QString toolTip() const;

    /** @brief Whether a point of the label lies on its text (the part that acts as the link). */
    bool isOverText(const QPoint& position) const;

    QObject* qObject();

Q_SIGNALS:
    void mouseOverLink();
    void mouseAwayFromLink();
    void mouseClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void init();
    void setOverLink(bool over);

    std::unique_ptr<Gq_LinkLabelImpl> const d;
};
