// The study kit for the single-site programs: one record, one test and one file to a page.
#pragma once

#include "acquire/kit/study/study_run.h"
#include "acquire/kit/study/trace.h"
#include "acquire/kit/study/volume.h"

struct Single {
    StudyRun run;
    Trace trace;
    Volume volume;
};

// Reads `record_size` bytes of a record and takes its title.
using SinglePage = std::function<Ending(const StudyRecord&)>;
Ending single_read_page(StudyRun& run, size_t record_size, const SinglePage& page);

// Runs a study program, and gives its exit code.
template <class Record, class Function>
int single_run(Single& single, Arguments arguments, Function page) {
    return study_run(single.run, arguments, [&] {
        return single_read_page(single.run, SETTINGS_SIZE<Record>, [&](const StudyRecord& record) {
            return page(record.as<Record>());
        });
    });
}

// Loads the page's test or has `acquire` take a new one, then reviews and files it.
Ending single_take_test(Single& single, const std::function<Ending()>& acquire,
                        const std::function<Ending()>& review);
