// A run over consecutive pages of a protocol, from the command line to the result word.
#pragma once

#include <functional>
#include <string>

#include "acquire/kit/study/ending.h"
#include "common/records/study_tests.h"
#include "platform/files.h"
#include "platform/programs.h"

struct StudyRun {
    int records_per_page = 1;
    int exam = 0;
    int first = 0;
    int count = 0;
    int current = 0;  // of a pair, the RIGHT record
    std::string file_name;
    File protocol;
    std::string title;  // of the page in hand
};

// Works on the page at `run.current`. END_DO_OVER has it called again.
using Page = std::function<Ending()>;

// The arguments are the protocol, the exam, the first record, the record count and the current
// record. A study's protocol is a number, a diagnostic one a name. Both give the exit code.
int study_run(StudyRun& run, Arguments arguments, const Page& page);
int diagnostics_run(StudyRun& run, Arguments arguments, const Page& page);

// The first `size` bytes of a record; none when they aren't there or aren't a record's.
std::optional<StudyRecord> read_record(StudyRun& run, int number, size_t size);

// A test's settings end with its options.
template <class Record>
constexpr size_t SETTINGS_SIZE = offsetof(Record, options) + 1;
