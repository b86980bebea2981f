// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QPixmap>
#include <QString>
#include <QTreeWidgetItem>

#include <memory>

class Gq_ProgressListViewItemPrivate;

/**
 * @brief A list entry whose icon in the first column spins while its work runs.
 *
 * setStartIcon() makes four frames from the icon, each a quarter turn clockwise from the one before; every
 * tick() shows the next. setEndIcon() keeps the icon to show when the work is done, and showEndIcon() shows it.
 *
 * @code
 * auto* item = new Gq_ProgressListViewItem(jobList, tr("Export"), tr("waiting"));
 * item->setStartIcon(&busyPixmap);
 * item->setEndIcon(&donePixmap);
 * while (exporting())
 *     item->tick();
 * item->showEndIcon();
 * @endcode
 *
 * @note GUI thread only. The pixmaps given are copied.
 */
class GQ_EXPORT Gq_ProgressListViewItem : public QTreeWidgetItem
{
public:
    /**
     * @brief A top-level entry at the end of the list, without an icon until setStartIcon().
     * @param parent the list
     * @param text0, text1, text2, text3, text4, text5, text6, text7 the texts of the first eight columns
     */
    explicit Gq_ProgressListViewItem(QTreeWidget* parent, const QString& text0 = QString(),
                                     const QString& text1 = QString(), const QString& text2 = QString(),
                                     const QString& text3 = QString(), const QString& text4 = QString(),
                                     const QString& text5 = QString(), const QString& text6 = QString(),
                                     const QString& text7 = QString());
    /** @brief An entry placed after the preceding one. */
    Gq_ProgressListViewItem(QTreeWidget* parent, QTreeWidgetItem* preceding, const QString& text0 = QString(),
                            const QString& text1 = QString(), const QString& text2 = QString(),
                            const QString& text3 = QString(), const QString& text4 = QString(),
                            const QString& text5 = QString(), const QString& text6 = QString(),
                            const QString& text7 = QString());
    /** @brief A child entry (the parent may be another progress entry). */
    explicit Gq_ProgressListViewItem(QTreeWidgetItem* parent, const QString& text0 = QString(),
                                     const QString& text1 = QString(), const QString& text2 = QString(),
                                     const QString& text3 = QString(), const QString& text4 = QString(),
                                     const QString& text5 = QString(), const QString& text6 = QString(),
                                     const QString& text7 = QString());
    /** @brief A child entry placed after the preceding one. */
    Gq_ProgressListViewItem(QTreeWidgetItem* parent, QTreeWidgetItem* preceding, const QString& text0 = QString(),
                            const QString& text1 = QString(), const QString& text2 = QString(),
                            const QString& text3 = QString(), const QString& text4 = QString(),
                            const QString& text5 = QString(), const QString& text6 = QString(),
                            const QString& text7 = QString());
    ~Gq_ProgressListViewItem() override;

    Gq_ProgressListViewItem(const Gq_ProgressListViewItem&) = delete;
    Gq_ProgressListViewItem& operator=(const Gq_ProgressListViewItem&) = delete;

    /** @brief Sets a column's text. */
    virtual void setText(int column, const QString& text);
    /** @return A column's text; empty for a column without one. */
    QString getText(int column) const;

    /**
     * @brief Makes the four frames from the pixmap and shows the first. A null pointer or a null pixmap gives
     * empty frames.
     */
    void setStartIcon(const QPixmap* pixmap);
    /** @return Frame 1, the pixmap as given (null when none). */
    QPixmap getStartIcon() const;
    /** @brief Keeps the icon for showEndIcon(), and shows frame 1 again. */
    void setEndIcon(const QPixmap* pixmap);
    /** @return The icon kept by setEndIcon(); a null pixmap when none. */
    QPixmap getEndIcon() const;
    /** @brief Shows the end icon in the first column. */
    void showEndIcon();
    /** @brief Shows the next frame (1, 2, 3, 4, then 1 again). */
    void tick();
    /** @brief Shows frame 1. */
    void reset();
    /** @return The frame counter, 1 to 4. */
    int getFrame() const;

private:
    void showFrame();

    std::unique_ptr<Gq_ProgressListViewItemPrivate> const d;
};
