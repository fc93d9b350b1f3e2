// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
// Shared measuring helpers of the benchmarks: paired runs interleaved (ours, then the baseline, again and again), so a
// change of machine load hits both sides alike; each side reports its median and its minimum, and the ratio of
// medians is judged against the target.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace bench {

struct Samples {
    std::vector<double> values;
    double median() const {
        if (values.empty())
            return 0;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    double min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

inline double elapsedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Pair {
    Samples ours;
    Samples baseline;
};

// `runs` rounds of ours then the baseline; one untimed round first warms caches and allocators on both sides.
inline Pair interleaved(int runs, const std::function<void()>& ours, const std::function<void()>& baseline) {
    ours();
    baseline();
    Pair pair;
    for (int i = 0; i < runs; ++i) {
        pair.ours.values.push_back(elapsedMs(ours));
        pair.baseline.values.push_back(elapsedMs(baseline));
    }
    return pair;
}

inline double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// One line per figure: both sides' median and minimum, the ratio of the medians (and of the minimums) and the target.
inline bool report(const char* name, const Samples& ours, const Samples& baseline, double target,
                   const char* unit = "ms") {
    const double ratio = baseline.median() > 0 ? ours.median() / baseline.median() : 0;
    const double bestRatio = baseline.min() > 0 ? ours.min() / baseline.min() : 0;
    const bool ok = ratio <= target;
    std::printf("%s: %.2f %s (min %.2f), baseline %.2f %s (min %.2f); ratio %.2fx (of minimums %.2fx), target <= "
                "%.2fx %s [%zu runs, load %.1f]\n",
                name, ours.median(), unit, ours.min(), baseline.median(), unit, baseline.min(), ratio, bestRatio,
                target, ok ? "ok" : "MISSED", ours.values.size(), loadAverage());
    std::fflush(stdout);
    return ok;
}

// A figure beside its floor, for information: no target.
inline void reportAgainst(const char* name, const Samples& ours, const Samples& baseline, const char* unit = "ms") {
    std::printf("%s: %.2f %s (min %.2f), floor %.2f %s (min %.2f); ratio %.2fx (of minimums %.2fx) [%zu runs]\n", name,
                ours.median(), unit, ours.min(), baseline.median(), unit, baseline.min(),
                baseline.median() > 0 ? ours.median() / baseline.median() : 0,
                baseline.min() > 0 ? ours.min() / baseline.min() : 0, ours.values.size());
    std::fflush(stdout);
}

// A figure with an absolute limit instead of a baseline.
inline bool reportLimit(const char* name, const Samples& figure, double limit, const char* unit) {
    const bool ok = figure.median() <= limit;
    std::printf("%s: %.2f %s (min %.2f, max %.2f), target <= %.2f %s %s [%zu runs, load %.1f]\n", name, figure.median(),
                unit, figure.min(), figure.max(), limit, unit, ok ? "ok" : "MISSED", figure.values.size(),
                loadAverage());
    std::fflush(stdout);
    return ok;
}

} // namespace bench
