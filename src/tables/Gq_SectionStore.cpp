// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_SectionStore.h"

#include <algorithm>

// Negative counts are ignored. The default size is taken from size only while the store is empty
// with no differing sizes; after that, size applies just to the sections added.
void Gq_SectionStore::setCount(int n, int size)
{
    if (n < 0)
        return;
    const int oldDefaultSize = m_defaultSize;
    if (m_count == 0 && m_sizes.empty())
        m_defaultSize = qMax(0, size);
    // The run table stays valid where the change is easy to follow: sections dropped from the end in their own
    // order, or sections of the default size added.
    const bool runsFollow = m_runsValid && m_defaultSize == oldDefaultSize && m_indexToSection.empty()
        && (n < m_count || size == m_defaultSize);
    // When shrinking with a valid run table, runs at index n and beyond are dropped and the total
    // delta becomes the deltaBefore of the first dropped run. Example: default 20 with runs at 2
    // (size 30) and 7 (size 50); n=5 drops run 7 and leaves a total delta of 10.
    if (runsFollow && n < m_count) {
        const auto firstDropped = std::lower_bound(m_runs.begin(), m_runs.end(), n,
                                                   [](const Run& run, int i) { return run.index < i; });
        if (firstDropped != m_runs.end())
            m_totalDelta = firstDropped->deltaBefore;
        m_runs.erase(firstDropped, m_runs.end());
    }
    if (n < m_count) {
        // Sizes of sections n and up are dropped. With an explicit order, the kept sections keep
        // their relative visual order and are renumbered 0..n-1 in sectionToIndex.
        m_sizes.erase(m_sizes.lower_bound(n), m_sizes.end());
        if (!m_indexToSection.empty()) {
            std::vector<int> order;
            order.reserve(size_t(n));
            for (int section : m_indexToSection) {
                if (section < n)
                    order.push_back(section);
            }
            m_indexToSection.swap(order);
            m_sectionToIndex.assign(size_t(n), 0);
            for (int i = 0; i < n; ++i)
                m_sectionToIndex[size_t(m_indexToSection[size_t(i)])] = i;
        }
    } else {
        // Added sections get a size entry only when their size differs from the default. An
        // explicit order appends them at the end, each at the visual index equal to its section
        // number.
        if (size != m_defaultSize) {
            for (int s = m_count; s < n; ++s)
                m_sizes[s] = qMax(0, size);
        }
        if (!m_indexToSection.empty()) {
            for (int s = m_count; s < n; ++s) {
                m_indexToSection.push_back(s);
                m_sectionToIndex.push_back(s);
            }
        }
    }
    m_count = n;
    // Unless runsFollow held, ensureRuns rebuilds the run table on the next query. Adding
    // default-sized sections changes no delta, so their runs stay correct.
    m_runsValid = runsFollow;
}

// Every section above the removed one shifts down by one, both in the size map and in the order.
// Positions change, so the runs are marked stale.
void Gq_SectionStore::remove(int section)
{
    if (section < 0 || section >= m_count)
        return;
    std::map<int, int> shifted;
    for (const auto& [s, sz] : m_sizes) {
        if (s != section)
            shifted.emplace(s > section ? s - 1 : s, sz);
    }
    m_sizes.swap(shifted);
    if (!m_indexToSection.empty()) {
        const int index = m_sectionToIndex[size_t(section)];
        m_indexToSection.erase(m_indexToSection.begin() + index);
        for (int& s : m_indexToSection) {
            if (s > section)
                --s;
        }
        m_sectionToIndex.resize(m_indexToSection.size());
        for (size_t i = 0; i < m_indexToSection.size(); ++i)
            m_sectionToIndex[size_t(m_indexToSection[i])] = int(i);
    }
    --m_count;
    m_runsValid = false;
}

// Sections with no entry, including out-of-range ones, report the default.
int Gq_SectionStore::size(int section) const
{
    const auto it = m_sizes.find(section);
    return it == m_sizes.end() ? m_defaultSize : it->second;
}

// Sizes are clamped to at least 0, and a size equal to the default drops its entry so that m_sizes
// holds only differing sizes. The runs are patched in place only while they are valid.
void Gq_SectionStore::setSize(int section, int size)
{
    if (section < 0 || section >= m_count)
        return;
    size = qMax(0, size);
    const auto it = m_sizes.find(section);
    const int oldSize = it == m_sizes.end() ? m_defaultSize : it->second;
    if (size == oldSize)
        return;
    if (size == m_defaultSize)
        m_sizes.erase(it);
    else if (it != m_sizes.end())
        it->second = size;
    else
        m_sizes.emplace(section, size);
    if (m_runsValid)
        updateRun(indexOf(section), oldSize, size);
}

// lower_bound finds the run at or after index. A return to the default erases it, an existing run
// takes the new size, and otherwise a run is inserted with its start derived from the following
// run's deltaBefore. Every later run then shifts by change. Example: default 20 with a run at 7
// (size 50); setting index 2 to 30 inserts a start of 40, moves run 7's start from 140 to 150, and
// raises the total delta from 30 to 40.
void Gq_SectionStore::updateRun(int index, int oldSize, int newSize)
{
    auto it = std::lower_bound(m_runs.begin(), m_runs.end(), index,
                               [](const Run& run, int i) { return run.index < i; });
    const qint64 change = qint64(newSize) - oldSize;
    if (newSize == m_defaultSize) {
        it = m_runs.erase(it);
    } else if (it != m_runs.end() && it->index == index) {
        it->size = newSize;
        ++it;
    } else {
        const qint64 deltaBefore = it == m_runs.end() ? m_totalDelta : it->deltaBefore;
        it = m_runs.insert(it, Run{index, newSize, qint64(index) * m_defaultSize + deltaBefore, deltaBefore});
        ++it;
    }
    for (; it != m_runs.end(); ++it) {
        it->start += change;
        it->deltaBefore += change;
    }
    m_totalDelta += change;
}

// Builds the identity mappings once; from then on sectionOf and indexOf read the vectors and
// isIdentityOrder is false.
void Gq_SectionStore::materialiseOrder()
{
    if (!m_indexToSection.empty())
        return;
    m_indexToSection.resize(size_t(m_count));
    m_sectionToIndex.resize(size_t(m_count));
    for (int i = 0; i < m_count; ++i) {
        m_indexToSection[size_t(i)] = i;
        m_sectionToIndex[size_t(i)] = i;
    }
}

// The rotation shifts the sections between from and to by one place. Example: [0,1,2,3] with
// move(0,2) becomes [1,2,0,3], and only indices 0..2 need new sectionToIndex entries.
void Gq_SectionStore::move(int from, int to)
{
    if (from < 0 || from >= m_count || to < 0 || to >= m_count || from == to)
        return;
    materialiseOrder();
    const int section = m_indexToSection[size_t(from)];
    if (from < to) {
        std::rotate(m_indexToSection.begin() + from, m_indexToSection.begin() + from + 1,
                    m_indexToSection.begin() + to + 1);
    } else {
        std::rotate(m_indexToSection.begin() + to, m_indexToSection.begin() + from,
                    m_indexToSection.begin() + from + 1);
    }
    Q_UNUSED(section)
    for (int i = qMin(from, to); i <= qMax(from, to); ++i)
        m_sectionToIndex[size_t(m_indexToSection[size_t(i)])] = i;
    m_runsValid = false;
}

// Each differing size becomes a run at its visual index. The map is ordered by section, which
// matches index order only for the identity order, so other orders are sorted. start is
// index*default plus the deltas of earlier runs.
void Gq_SectionStore::ensureRuns() const
{
    if (m_runsValid)
        return;
    m_runs.clear();
    m_runs.reserve(m_sizes.size());
    for (const auto& [section, sz] : m_sizes)
        m_runs.push_back({indexOf(section), sz, 0, 0});
    if (!m_indexToSection.empty())
        std::sort(m_runs.begin(), m_runs.end(), [](const Run& a, const Run& b) { return a.index < b.index; });
    qint64 delta = 0;
    for (Run& run : m_runs) {
        run.deltaBefore = delta;
        run.start = qint64(run.index) * m_defaultSize + delta;
        delta += run.size - m_defaultSize;
    }
    m_totalDelta = delta;
    m_runsValid = true;
}

// The first run at or after index holds in deltaBefore the sum of all earlier deltas; if there is
// none, the total applies. Example: default 20 with a run at 2 of size 30 gives
// positionOfIndex(5)=100+10=110.
qint64 Gq_SectionStore::positionOfIndex(int index) const
{
    ensureRuns();
    const auto it = std::lower_bound(m_runs.begin(), m_runs.end(), index,
                                     [](const Run& run, int i) { return run.index < i; });
    const qint64 delta = it == m_runs.end() ? m_totalDelta : it->deltaBefore;
    return qint64(index) * m_defaultSize + delta;
}

qint64 Gq_SectionStore::total() const
{
    ensureRuns();
    return qint64(m_count) * m_defaultSize + m_totalDelta;
}

// With default 20 and a run at 2 of size 30 (40..69), pos 75 falls past that run, so counting
// starts at section 3 at 70, and 3+5/20 gives 3.
int Gq_SectionStore::indexAt(qint64 pos) const
{
    if (pos < 0 || m_count == 0)
        return -1;
    ensureRuns();
    // The last run starting at or before pos: either pos lies inside it, or in the default-sized stretch after.
    auto it = std::upper_bound(m_runs.begin(), m_runs.end(), pos,
                               [](qint64 p, const Run& run) { return p < run.start; });
    int firstDefault = 0;
    qint64 firstDefaultPos = 0;
    if (it != m_runs.begin()) {
        --it;
        if (pos < it->start + it->size)
            return it->index;
        firstDefault = it->index + 1;
        firstDefaultPos = it->start + it->size;
    }
    // With a default size of 0, default sections have no extent and no position can fall in them.
    if (m_defaultSize <= 0)
        return -1;
    const qint64 index = firstDefault + (pos - firstDefaultPos) / m_defaultSize;
    // Positions at or past the total give an index of count or more, which maps to -1.
    return index < m_count ? int(index) : -1;
}
