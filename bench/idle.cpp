// What the main screen costs while nobody touches it.

#include "figure.h"
#include "support/pseudo_terminal.h"
#include "support/station.h"

namespace {

void idle_on_the_real_clock(benchmark::State& state) {
    Station station;
    const PseudoTerminal unused_line;  // any real tty makes the clock real
    station.options.ttys[0x2e8] = unused_line.path();
    double cpu = 0;
    const double wall =
        best_seconds(1, [&] { cpu = station.run({"STATION"}, "wait 5000; key esc").cpu_seconds; });
    at_most(state, cpu, 100 * cpu / wall, "% of a core", 3);
}
FIGURE(idle_on_the_real_clock);

void idle_on_the_simulated_clock(benchmark::State& state) {
    Station station;
    const double wall = best_seconds(3, [&] { station.run({"STATION"}, "wait 600000; key esc"); });
    at_least(state, wall, 600 / wall, "times real time", 200);
}
FIGURE(idle_on_the_simulated_clock);

}  // namespace
