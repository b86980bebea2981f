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
    using QModelIndex = Gq::QModelIndex;
    using QStyleOptionViewItem = Gq::QStyleOptionViewItem;

    explicit Gq_IAbstractItemDelegate(QObject* parent = nullptr);
    ~Gq_IAbstractItemDelegate() override;

    QObject* qObject() { return this; }

Q_SIGNALS:
    void commitData(QWidget* editor);
    void doneEditing(QWidget* editor);

private:
    Q_DISABLE_COPY(Gq_IAbstractItemDelegate)
};
