// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_ModelIndex.h"
#include "Gq_StyleOptionViewItem.h"

#include <QObject>

class QWidget;

/**
 * @brief Base of the objects that paint one model item and edit it: it reports when an editor's value should
 * be stored ("commitData(QWidget*)") and when the editor is done ("doneEditing(QWidget*)").
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_IAbstractItemDelegate : public QObject
{
    Q_OBJECT

public:
    /** Inside delegates, QModelIndex means the library's index. */
    using QModelIndex = Gq::QModelIndex;
    /** Inside delegates, QStyleOptionViewItem means the library's option. */
    using QStyleOptionViewItem = Gq::QStyleOptionViewItem;

    /** A delegate owned by @p parent, if given. */
    explicit Gq_IAbstractItemDelegate(QObject* parent = nullptr);
    /** Destroys the delegate; editors it made belong to their parent widgets. */
    ~Gq_IAbstractItemDelegate() override;

    /** The delegate as a QObject, for code that holds it through another interface. */
    QObject* qObject() { return this; }

Q_SIGNALS:
    /** The value in @p editor should be stored in the model (the view calls setModelData()). */
    void commitData(QWidget* editor);
    /** Editing with @p editor has ended, accepted or not; the view closes the editor. */
    void doneEditing(QWidget* editor);

private:
    Q_DISABLE_COPY(Gq_IAbstractItemDelegate)
};
