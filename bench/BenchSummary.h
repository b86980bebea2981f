// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Prints what the console shows and, at the end, two tables:
// - pairs: each library benchmark "BM_Gq<Facility>_<Work>[/size]" beside the plain-Qt benchmark of the same work
//   and size ("BM_<Other>_<Work>[/size]"), with the ratio library / plain;
// - growth: for each benchmark run at several sizes, how its time grows from one size to the next, as the
//   exponent k of size^k (about 1 for linear work, 2 for work growing with the square of the size).
// With repetitions the medians are used, else the single run.
class BenchSummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool isSingle = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!isMedian && !isSingle)
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_results.push_back({run.run_name.function_name, sizeOf(run.run_name.args), seconds});
        }
    }

    void printSummary() const
    {
        printPairs();
        printGrowth();
    }

private:
    struct Result
    {
        std::string function;
        long size;
        double seconds;
    };

    static long sizeOf(const std::string& args) { return args.empty() ? -1 : std::strtol(args.c_str(), nullptr, 10); }

    // "BM_GqSettings_Write" gives side "GqSettings" and work "Write".
    static bool split(const std::string& function, std::string* side, std::string* work)
    {
        if (function.rfind("BM_", 0) != 0)
            return false;
        const std::string::size_type underscore = function.find('_', 3);
        if (underscore == std::string::npos)
            return false;
        *side = function.substr(3, underscore - 3);
        *work = function.substr(underscore + 1);
        return true;
    }

    static std::string sized(const std::string& name, long size)
    {
        return size < 0 ? name : name + "/" + std::to_string(size);
    }

    static std::string readable(double seconds)
    {
        char text[32];
        if (seconds >= 1)
            std::snprintf(text, sizeof text, "%.2f s", seconds);
        else if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        else
            std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        return text;
    }

    void printPairs() const
    {
        // Work and size -> the library's result and the plain one.
        std::map<std::pair<std::string, long>, std::pair<const Result*, const Result*>> pairs;
        for (const Result& result : m_results) {
            std::string side;
            std::string work;
            if (!split(result.function, &side, &work))
                continue;
            auto& pair = pairs[{work, result.size}];
            (side.rfind("Gq", 0) == 0 ? pair.first : pair.second) = &result;
        }
        std::printf("\nLibrary beside plain Qt (ratio = library / plain; the ratio is what counts)\n");
        std::printf("%-44s %12s %12s %8s\n", "work", "library", "plain Qt", "ratio");
        for (const auto& [key, pair] : pairs) {
            if (!pair.first || !pair.second)
                continue;
            std::printf("%-44s %12s %12s %7.2fx\n", sized(key.first, key.second).c_str(),
                        readable(pair.first->seconds).c_str(), readable(pair.second->seconds).c_str(),
                        pair.first->seconds / pair.second->seconds);
        }
    }

    void printGrowth() const
    {
        std::map<std::string, std::vector<const Result*>> families;
        for (const Result& result : m_results) {
            if (result.size > 0)
                families[result.function].push_back(&result);
        }
        bool header = false;
        for (auto& [function, results] : families) {
            if (results.size() < 2)
                continue;
            if (!header) {
                std::printf(
                    "\nGrowth with size (k: time grows as size^k between two sizes; 1 is linear, 2 quadratic)\n");
                header = true;
            }
            std::sort(results.begin(), results.end(),
                      [](const Result* a, const Result* b) { return a->size < b->size; });
            std::printf("%s:", function.c_str());
            for (std::size_t i = 0; i < results.size(); ++i) {
                std::printf("  %ld: %s", results[i]->size, readable(results[i]->seconds).c_str());
                if (i > 0) {
                    const double k = std::log(results[i]->seconds / results[i - 1]->seconds)
                        / std::log(double(results[i]->size) / double(results[i - 1]->size));
                    std::printf(" (k=%.2f)", k);
                }
            }
            std::printf("\n");
        }
    }

    std::vector<Result> m_results;
};
