// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QObject;
class QWidget;
class Gq_MenuData;

// The demo's menus as data, one set per kind of window: the main frame with no document, a text document and a
// table document. The main frame swaps them as documents become active. GUI thread only.
namespace DemoMenus {

enum class Family { NoDocument, Text, Table };

// Builds the menus for windows of the family into @p menus; the popups are made with @p parent.
void build(Gq_MenuData& menus, Family family, QWidget* parent = nullptr);

// The family's menus, made into @p cache (owned by @p owner) on the first call and kept: the frames ask for them
// at every activation.
Gq_MenuData* cached(Gq_MenuData*& cache, Family family, QObject* owner);

} // namespace DemoMenus
