// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QEvent>
#include <QPointer>
#include <QString>

class Gq_PropItem;
class Gq_PropSheet;

/**
 * The events a property sheet sends to the page widget of an item, synchronously. A page handles them in
 * QObject::customEvent() (their types are above QEvent::User) and tells them apart by getPseType():
 *
 * | Type                    | Value | Sent when                                                          |
 * |-------------------------|-------|--------------------------------------------------------------------|
 * | Activate                | 1000  | the page is shown for the first time                               |
 * | Reactivate              | 1001  | the page is shown again                                            |
 * | Deactivate              | 1002  | another item becomes current                                       |
 * | Validate                | 1003  | OK or Apply; report bad input with Gq_PropSheet::setPropPageValidationError() |
 * | Apply                   | 1004  | after every validated page passed                                  |
 * | Help                    | 1005  | Help or F1, when the item names no help topic of its own           |
 *
 * @code
 * void FontPage::customEvent(QEvent* event)
 * {
 *     auto* pse = static_cast<Gq_PropSheetEvent*>(event);
 *     if (pse->getPseType() == Gq_PropSheetEvent::Validate && m_size->value() < 4)
 *         pse->getPropSheet()->setPropPageValidationError(tr("The font is too small."));
 * }
 * @endcode
 *
 * @note GUI thread only. The sheet and the item are watched: either reads null once it is destroyed.
 */
class GQ_EXPORT Gq_PropSheetEvent : public QEvent
{
public:
    /** The six event types; their values are the QEvent types of the events. */
    enum PseType { Activate = 1000, Reactivate = 1001, Deactivate = 1002, Validate = 1003, Apply = 1004, Help = 1005 };

    /**
     * @param type the event type
     * @param sheet the sheet that sends the event; may be null for an item that belongs to no sheet
     * @param item the item whose page receives the event
     */
    Gq_PropSheetEvent(PseType type, Gq_PropSheet* sheet, Gq_PropItem* item);
    ~Gq_PropSheetEvent() override;

    /** A copy of the event, of the same class; owned by the caller. */
    Gq_PropSheetEvent* clone() const override;

    /** The sheet that sent the event. */
    Gq_PropSheet* getPropSheet() const;
    /** The item whose page receives the event. */
    Gq_PropItem* getPropItem() const;
    /** The event type. */
    PseType getPseType() const;

    /** "Activate", "Reactivate", "Deactivate", "Validate", "Apply" or "Help"; "Unknown" for any other value. */
    static QString getPseTypeName(PseType type);

protected:
    /** Copies the event, for clone(). */
    Gq_PropSheetEvent(const Gq_PropSheetEvent& other) = default;
    /** Copies the event. */
    Gq_PropSheetEvent& operator=(const Gq_PropSheetEvent& other) = default;

private:
    QPointer<Gq_PropSheet> m_sheet;
    QPointer<Gq_PropItem> m_item;
};

/** Sent when a page is shown for the first time. @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetActivateEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetActivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};

/** Sent when a page that was shown before is shown again. @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetReactivateEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetReactivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};

/** Sent to the current page when another item becomes current. @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetDeactivateEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetDeactivateEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};

/** Asks a page to check its input; see Gq_PropSheet::setPropPageValidationError(). @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetValidateEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetValidateEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};

/** Asks a page to take its input over. @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetApplyEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetApplyEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};

/** Asks a page to show its help. @note GUI thread only. */
class GQ_EXPORT Gq_PropSheetHelpEvent : public Gq_PropSheetEvent
{
public:
    /** @param sheet the sending sheet @param item the page's item */
    Gq_PropSheetHelpEvent(Gq_PropSheet* sheet, Gq_PropItem* item);
};
