// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <benchmark/benchmark.h>

// The sizes at which the growing benchmarks run. Each family runs at several sizes, so that a cost that grows
// faster than the size shows in one run (see the growth table that gqbench prints at the end).
namespace benchSizes {

constexpr int largestCommandCount = 5000;

// Menus and tool bars: a typical program, a large one, and far beyond.
inline void commandCounts(benchmark::internal::Benchmark* family)
{
    family->Arg(300)->Arg(1000)->Arg(largestCommandCount);
}

// Recent-file lists: far longer than any real list, to make a quadratic path plain.
inline void recentFileCounts(benchmark::internal::Benchmark* family)
{
    family->Arg(1000)->Arg(3000);
}

// Menu entries updated by identity.
inline void menuEntryCounts(benchmark::internal::Benchmark* family)
{
    family->Arg(500)->Arg(2000);
}

} // namespace benchSizes
