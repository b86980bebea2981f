// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QString>

#include <memory>

class QMenu;
class QWidget;
class Gq_MenuData;
class Gq_MenuDataBuilderPrivate;

/**
 * Fills a Gq_MenuData from command names in a nested, fluent style:
 *
 *     Gq_MenuDataBuilder(data, frame)
 *         .beginPopup(tr("&File")).item("file-new").item("-")
 *             .beginPopup(tr("&Recent")).item("file-recent1").endPopup()
 *         .item("file-exit").endPopup();
 *
 * A top-level popup is added to the menu data; a nested one becomes a sub-menu entry of the popup around it.
 *
 * Ownership: a new popup's parent is the widget given to beginPopup; without one, a nested popup is made a child
 * of the popup around it, so that it goes with that popup (and with menu data that deletes its popups), and a
 * top-level popup a child of the builder's parent widget. A top-level popup with neither has no owner unless the
 * menu data owns its popups.
 *
 * @note GUI thread only. The builder does not own the menu data; it must outlive the builder.
 */
class GQ_EXPORT Gq_MenuDataBuilder
{
public:
    /**
     * A builder that fills the menu data.
     * @param menuData the menu data that receives the top-level popups
     * @param parent the parent of top-level popups made without one; may be null
     */
    Gq_MenuDataBuilder(Gq_MenuData& menuData, QWidget* parent);
    /** A builder at the same place in the same menu data. */
    Gq_MenuDataBuilder(const Gq_MenuDataBuilder& other);
    /** Moves to the other builder's place in its menu data. */
    Gq_MenuDataBuilder& operator=(const Gq_MenuDataBuilder& other);
    ~Gq_MenuDataBuilder();

    /** Bracket the building for readability; they do nothing themselves. */
    Gq_MenuDataBuilder& begin();
    /** See begin(). */
    Gq_MenuDataBuilder& end();

    /**
     * Starts a popup with the title: added to the menu data at top level, or as a sub-menu of the current popup.
     * @param title the popup's title in the menu bar or its entry's text, with & before the mnemonic
     * @param parent the popup's parent; null for the one described above
     * @return this builder, now filling the new popup
     */
    Gq_MenuDataBuilder& beginPopup(const QString& title, QWidget* parent = nullptr);
    /**
     * Adds the command's entry to the current popup at index (−1 appends); an empty text or accelerator means
     * the command's own. A name beginning with "-" appends a separator instead. Outside any popup nothing
     * happens.
     */
    Gq_MenuDataBuilder& item(const char* name, const QString& text, const QString& accel = QString(),
                             bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    /** Without this overload a literal text ("&New") would convert to the bool below and be dropped. */
    Gq_MenuDataBuilder& item(const char* name, const char* text, const QString& accel = QString(), bool useIcon = true,
                             const QIcon& icon = QIcon(), int index = -1);
    /** The command's own text and accelerator. */
    Gq_MenuDataBuilder& item(const char* name, bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    /** Returns to the popup around the current one; after a top-level popup there is no current popup. */
    Gq_MenuDataBuilder& endPopup();

    /** The popup that item() fills, or null. */
    QMenu* currentPopup() const;

private:
    std::unique_ptr<Gq_MenuDataBuilderPrivate> d;
};
