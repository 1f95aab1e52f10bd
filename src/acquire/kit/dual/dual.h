// The study kit for the two-site programs: a RIGHT and a LEFT record to a page, taken at once.
#pragma once

#include "acquire/kit/study/study_run.h"
#include "acquire/kit/study/trace.h"
#include "acquire/kit/study/volume.h"

struct Pair {
    StudyRun run{.records_per_page = 2};
    BySide<Trace> traces{{.strip = {RIGHT_PANE}, .gain_label = RIGHT_GAIN_LABEL},
                         {.strip = {LEFT_PANE}, .gain_label = LEFT_GAIN_LABEL}};
    Volume volume;
    Sides kept = NO_SIDE;         // captured: these record nothing
    Sides selected = BOTH_SIDES;  // what the buttons act on

    Sides live() const { return BOTH_SIDES & ~kept; }
    Sides present() const;  // not deleted
};

// Reads `record_size` bytes of both records, checks that they are a pair, and takes their title.
using PairPage = std::function<Ending(const BySide<StudyRecord>&)>;
Ending dual_read_page(StudyRun& run, size_t record_size, const PairPage& page);

// Runs a study program, and gives its exit code.
template <class Record, class Function>
int dual_run(Pair& pair, Arguments arguments, Function page) {
    return study_run(pair.run, arguments, [&] {
        return dual_read_page(
            pair.run, SETTINGS_SIZE<Record>, [&](const BySide<StudyRecord>& records) {
                return page(BySide<Record>{records.right.as<Record>(), records.left.as<Record>()});
            });
    });
}

struct PairSteps {
    BySide<int> probe_codes;          // of new tests
    std::function<Ending()> acquire;  // the module's set-up and a live phase
    std::function<Ending()> review;
    std::function<void()> after_loading = [] {};
    std::function<void()> before_saving = [] {};
};

// Loads the page's tests or takes new ones, then reviews and files them.
Ending dual_take_tests(Pair& pair, const PairSteps& steps);
