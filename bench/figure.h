// A figure is a ratio to a reference from the same run, shown beside the mark that it has to meet.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "common/text/text.h"

// Registers a function that measures once, and calls at_most or at_least.
#define FIGURE(function) \
    BENCHMARK(function)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

// The shortest of several runs, in seconds.
template <class Work>
double best_seconds(int runs, Work work) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

inline void show_figure(benchmark::State& state, double seconds, const std::string& text,
                        bool met) {
    while (state.KeepRunning()) state.SetIterationTime(seconds);
    state.SetLabel(text + (met ? ": met" : ": MISSED"));
}

// `seconds` is the time behind the figure; `unit` says what the figure is, as in "times md5sum".
inline void at_most(benchmark::State& state, double seconds, double figure, const char* unit,
                    double mark) {
    show_figure(state, seconds, text_printf("%.2f %s, at most %g", figure, unit, mark),
                figure <= mark);
}

inline void at_least(benchmark::State& state, double seconds, double figure, const char* unit,
                     double mark) {
    show_figure(state, seconds, text_printf("%.2f %s, at least %g", figure, unit, mark),
                figure >= mark);
}
