// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_PropSheetEvent.h"

#include "Gq_PropItem.h"
#include "Gq_PropSheet.h"

#include <iterator>

// The PseType value becomes the QEvent type itself, which is how getPseType() recovers it by
// casting type() back; the sheet and item pointers are only stored.
Gq_PropSheetEvent::Gq_PropSheetEvent(PseType type, Gq_PropSheet* sheet, Gq_PropItem* item)
    : QEvent(QEvent::Type(type))
    , m_sheet(sheet)
    , m_item(item)
{
}

Gq_PropSheetEvent::~Gq_PropSheetEvent() = default;

Gq_PropSheetEvent* Gq_PropSheetEvent::clone() const
{
    // The copy keeps the event type and both pointers, so the clone refers to the same sheet and
    // item as the original.
    return new Gq_PropSheetEvent(*this);
}

Gq_PropSheet* Gq_PropSheetEvent::getPropSheet() const
{
    return m_sheet;
}

Gq_PropItem* Gq_PropSheetEvent::getPropItem() const
{
    return m_item;
}

Gq_PropSheetEvent::PseType Gq_PropSheetEvent::getPseType() const
{
    return PseType(type());
}

QString Gq_PropSheetEvent::getPseTypeName(PseType type)
{
    static const char* const names[] = {"Activate", "Reactivate", "Deactivate", "Validate", "Apply", "Help"};
    // Names are indexed by their offset from Activate, so the table must list the types in their
    // enum order starting at Activate; a type whose offset falls outside the six names gives
    // "Unknown".
    const int index = int(type) - Activate;
    if (index < 0 || index >= int(std::size(names)))
        return QStringLiteral("Unknown");
    return QLatin1String(names[index]);
}

// Each of the six constructors below only fixes which PseType it passes to the base constructor.
Gq_PropSheetActivateEvent::Gq_PropSheetActivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Activate, sheet, item)
{
}

Gq_PropSheetReactivateEvent::Gq_PropSheetReactivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Reactivate, sheet, item)
{
}

Gq_PropSheetDeactivateEvent::Gq_PropSheetDeactivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Deactivate, sheet, item)
{
}

Gq_PropSheetValidateEvent::Gq_PropSheetValidateEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Validate, sheet, item)
{
}

Gq_PropSheetApplyEvent::Gq_PropSheetApplyEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Apply, sheet, item)
{
}

Gq_PropSheetHelpEvent::Gq_PropSheetHelpEvent(Gq_PropSheet* sheet, Gq_PropItem* item)
    : Gq_PropSheetEvent(Help, sheet, item)
{
}
