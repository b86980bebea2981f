// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the sparse section geometry shared by the headers.
#pragma once

#include <QtGlobal>

#include <map>
#include <vector>

/**
 * Sizes and visual order of a header's sections, stored sparsely: a default size plus the sizes that differ
 * from it, and a section/index mapping that stays the identity until the first move. Positions are 64-bit.
 *
 * Costs: position and hit tests O(1) while all sizes are equal, O(log k) with k differing sizes (a sorted
 * table of the differing sizes with their running sums). A size change updates that table in place, in O(1)
 * for the last differing section and otherwise in one pass over the later ones; a move or a removal has it
 * rebuilt lazily. The mapping is materialised (O(n)) by the first move.
 *
 * @note GUI thread only (no locking; the lazy tables are built inside const functions).
 */
class Gq_SectionStore
{
public:
    int count() const { return m_count; }
    int defaultSize() const { return m_defaultSize; }

    /** Resizes to @p n sections; sections added get @p size. */
    void setCount(int n, int size);
    /** Removes @p section; later sections are renumbered down by one (their index follows). */
    void remove(int section);

    int size(int section) const;
    void setSize(int section, int size);

    int sectionOf(int index) const { return m_indexToSection.empty() ? index : m_indexToSection[size_t(index)]; }
    int indexOf(int section) const { return m_sectionToIndex.empty() ? section : m_sectionToIndex[size_t(section)]; }
    /** Moves the section at @p from to visual index @p to, the ones between shifting by one. */
    void move(int from, int to);
    bool isIdentityOrder() const { return m_indexToSection.empty(); }

    qint64 positionOfIndex(int index) const;
    /** Visual index whose extent holds @p pos; -1 before the first or at and beyond the end. */
    int indexAt(qint64 pos) const;
    qint64 total() const;
    /** Number of sections whose size differs from the default. */
    size_t differingSizes() const { return m_sizes.size(); }

private:
    struct Run
    {
        int index;
        int size;
        qint64 start; // position of the section at `index`
        qint64 deltaBefore; // sum of (size - default) over the runs before this one
    };
    void ensureRuns() const;
    // Follows one section's size change in the run table, which must be valid.
    void updateRun(int index, int oldSize, int newSize);
    void materialiseOrder();

    int m_count = 0;
    int m_defaultSize = 0;
    std::map<int, int> m_sizes; // section -> size, only where it differs from the default
    std::vector<int> m_indexToSection;
    std::vector<int> m_sectionToIndex;
    mutable std::vector<Run> m_runs; // the differing sizes by visual index
    mutable qint64 m_totalDelta = 0;
    mutable bool m_runsValid = true;
};
