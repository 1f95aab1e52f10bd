// What recording two channels at 25 mm/s costs.

#include <sys/mman.h>

#include "figure.h"
#include "support/exam_files.h"
#include "support/station.h"

namespace {

// Set in a box's process only. It points into memory that is shared with this one.
int64_t* allocations = nullptr;

// Runs a two-channel recording of the given length: 10 gives "wait 10000", in milliseconds. An
// exit code other than 1 aborts the whole benchmark, because the time of a recording that broke
// off would mean nothing.
void record_for(Station& station, int seconds) {
    const PairVolumeRecord record{.settings = {.target_mmhg = 65,
                                               .pressure_limit = 200,
                                               .trace = {.gain = 4, .speed = 4, .baseline = 80},
                                               .waveform = {.chart_width = 296}}};
    ProtocolBuilder protocol("Legs");
    protocol.add_pair("Ankle", record, record);
    write_protocol(station, 1, protocol);
    const std::string script = "key ins; wait " + std::to_string(1000 * seconds) + "; key esc";
    if (station.run_resident({"PAIRVOL", "1", "1", "1", "2", "1"}, script).exit_code != 1)
        std::abort();
}

void live_chart_on_the_simulated_clock(benchmark::State& state) {
    constexpr int SECONDS = 120;
    Station station;
    const double wall = best_seconds(3, [&] { record_for(station, SECONDS); });
    // 120 seconds recorded in 1.2 seconds of real time give 100, which just meets the mark.
    at_least(state, wall, SECONDS / wall, "times real time", 100);
}
FIGURE(live_chart_on_the_simulated_clock);

// The two recordings differ only in length, 10 and 70 seconds, so the allocations of starting up
// cancel out. What remains belongs to the extra 60 seconds, and the mark allows none.
void live_chart_allocations(benchmark::State& state) {
    auto* count = static_cast<int64_t*>(
        mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Station station;
    // The count starts from zero in each run, so the second total doesn't include the first.
    station.options.when_wired = [&] { (allocations = count)[0] = 0; };
    record_for(station, 10);
    const int64_t in_short_run = *count;
    const double wall = best_seconds(1, [&] { record_for(station, 70); });
    if (in_short_run == 0) std::abort();  // nothing was being counted
    at_most(state, wall, *count - in_short_run, "more allocations for another minute of samples",
            0);
}
FIGURE(live_chart_allocations);

}  // namespace

// Replaces the allocator of the whole program; the default array form ends up here too. Size 0
// becomes 1 because malloc(0) may return null, which operator new must not.
[[gnu::noinline]] void* operator new(size_t size) {
    if (allocations != nullptr) ++*allocations;
    void* memory = std::malloc(std::max<size_t>(size, 1));
    if (memory == nullptr) std::abort();
    return memory;
}

// Has to pair with the malloc above.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
