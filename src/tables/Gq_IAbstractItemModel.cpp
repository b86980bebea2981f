// SPDX-License-Identifier: BSD-3-Clause
// The abstract item and tree models, the model index and the view-item option.
#include "Gq_IAbstractItemModel.h"
#include "Gq_IAbstractTreeModel.h"
#include "Gq_StyleOptionViewItem.h"

#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>

Gq_IAbstractItemModel::Gq_IAbstractItemModel() = default;
Gq_IAbstractItemModel::~Gq_IAbstractItemModel() = default;

// Forwards to the role-taking overload with Qt::EditRole, so a caller that gives no role writes
// the edit value.
bool Gq_IAbstractItemModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value)
{
    return setHeaderData(section, orientation, Qt::EditRole, value);
}

bool Gq_IAbstractItemModel::setData(const QModelIndex& index, const QVariant& value)
{
    return setData(index, Qt::EditRole, value);
}

// Built from lessThan with the arguments swapped, so a model defines only one ordering; for two
// equal items both directions give false.
bool Gq_IAbstractItemModel::greaterThan(const QModelIndex& a, const QModelIndex& b) const
{
    return lessThan(b, a);
}

Gq_IAbstractTreeModel::Gq_IAbstractTreeModel() = default;
Gq_IAbstractTreeModel::~Gq_IAbstractTreeModel() = default;

void Gq::QStyleOptionViewItem::fillStyleOption(QStyleOption* option, const QWidget* widget) const
{
    if (!option)
        return;
    option->state = state;
    option->palette = palette;
    option->rect = rect;
    // Without a widget the application's layout direction is used; only state, palette, rect,
    // direction and font metrics are copied.
    option->direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    option->fontMetrics = QFontMetrics(font);
}
