#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QString>

#include <memory>

class QMenu;
class QWidget;
class Gq_MenuData;
class Gq_MenuDataBuilderPrivate;

// Fills a Gq_MenuData from command names in a nested, fluent style:
//
//     Gq_MenuDataBuilder(data, frame)
//         .beginPopup(tr("&File")).item("file-new").item("-")
//             .beginPopup(tr("&Recent")).item("file-recent1").endPopup()
//         .item("file-exit").endPopup();
//
// A top-level popup is added to the menu data; a nested one becomes a sub-menu entry of the popup around it.
//
// Ownership: a new popup's parent is the widget given to beginPopup; without one, a nested popup is made a child
// of the popup around it, so that it goes with that popup (and with menu data that deletes its popups), and a
// top-level popup a child of the builder's parent widget. A top-level popup with neither has no owner unless the
// menu data owns its popups.
class GQ_EXPORT Gq_MenuDataBuilder
{
public:
    Gq_MenuDataBuilder(Gq_MenuData& menuData, QWidget* parent);
    Gq_MenuDataBuilder(const Gq_MenuDataBuilder& other);
    Gq_MenuDataBuilder& operator=(const Gq_MenuDataBuilder& other);
    ~Gq_MenuDataBuilder();

    // Bracket the building for readability; they do nothing themselves.
    Gq_MenuDataBuilder& begin();
    Gq_MenuDataBuilder& end();

    Gq_MenuDataBuilder& beginPopup(const QString& title, QWidget* parent = nullptr);
    // Adds the command's entry to the current popup at index (−1 appends); an empty text or accelerator means
    // the command's own. A name beginning with "-" appends a separator instead. Outside any popup nothing
    // happens.
    Gq_MenuDataBuilder& item(const char* name, const QString& text, const QString& accel = QString(),
                             bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    // Without this overload a literal text ("&New") would convert to the bool below and be dropped.
    Gq_MenuDataBuilder& item(const char* name, const char* text, const QString& accel = QString(),
                             bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    // The command's own text and accelerator.
    Gq_MenuDataBuilder& item(const char* name, bool useIcon = true, const QIcon& icon = QIcon(), int index = -1);
    // Returns to the popup around the current one; after a top-level popup there is no current popup.
    Gq_MenuDataBuilder& endPopup();

    // The popup that item() fills, or null.
    QMenu* currentPopup() const;

private:
    std::unique_ptr<Gq_MenuDataBuilderPrivate> d;
};
