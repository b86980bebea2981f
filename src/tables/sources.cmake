# SPDX-License-Identifier: BSD-3-Clause
# The tables subsystem: scroll-view layer, section headers, table engine, big table, delegates and models.
# The engine's classes are private to this folder; their symbols are exported only so that the library's own
# tests can reach them, and their headers are never installed.
set(gq_tables_sources
    tables/Gq_SectionStore.cpp
    tables/Gq_SectionStore.h
    tables/Gq_ScrollViewBase.cpp
    tables/Gq_HeaderBase.cpp
    tables/Gq_Header.cpp
    tables/Gq_QHeader.cpp
    tables/Gq_QHeader.h
    tables/Gq_QTableHeader.cpp
    tables/Gq_QTableHeader.h
    tables/Gq_QTableSelection.cpp
    tables/Gq_QTableItem.cpp
    tables/Gq_QTableItem.h
    tables/Gq_QTable.cpp
    tables/Gq_QTable.h
    tables/Gq_BigTableImp.cpp
    tables/Gq_BigTableImp.h
    tables/Gq_BigTable.cpp
    tables/Gq_BigTableColumnItem.cpp
    tables/Gq_BigTableSortComparator.cpp
    tables/Gq_IAbstractItemModel.cpp
    tables/Gq_ItemDelegate.cpp
    tables/Gq_ListView_p.h
    tables/Gq_ListView.cpp
    tables/Gq_ListViewItem.cpp
    tables/Gq_ListViewItemIterator.cpp
)

list(APPEND gq_public_headers
    ${PROJECT_SOURCE_DIR}/include/Gq_Header.h
    ${PROJECT_SOURCE_DIR}/include/Gq_HeaderBase.h
    ${PROJECT_SOURCE_DIR}/include/Gq_QTableSelection.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTable.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableCellRange.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableColumnItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableTextPixmapColumnItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableCheckColumnItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableComboColumnItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTableSortComparator.h
    ${PROJECT_SOURCE_DIR}/include/Gq_BigTablePortStringSortComparator.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ModelIndex.h
    ${PROJECT_SOURCE_DIR}/include/Gq_StyleOptionViewItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_IAbstractItemModel.h
    ${PROJECT_SOURCE_DIR}/include/Gq_IAbstractTreeModel.h
    ${PROJECT_SOURCE_DIR}/include/Gq_IAbstractItemDelegate.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ItemDelegate.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ScrollViewBase.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ListView.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ListViewItem.h
    ${PROJECT_SOURCE_DIR}/include/Gq_ListViewItemIterator.h
)
