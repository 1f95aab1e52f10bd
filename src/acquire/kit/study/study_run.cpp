/*
 * Runs a study program from its arguments to its exit code. Both entry points check the arguments
 * and name the protocol file, then run_protocol opens it, binds the service and lets turn_pages
 * call the page until the run ends. run.current ties these together: pages are turned by changing
 * it, and its last value is left in low memory.
 */
#include "acquire/kit/study/study_run.h"

#include "common/gate/client.h"
#include "common/link/command_sender.h"
#include "common/records/study_reader.h"
#include "common/records/test_data.h"
#include "common/text/text.h"
#include "platform/bios.h"

namespace {

// Entry 0 isn't read; the last index is 5, so ARGUMENT_COUNT is 6, the least size accepted.
enum Argument { ARG_PROTOCOL = 1, ARG_EXAM, ARG_FIRST, ARG_COUNT, ARG_CURRENT, ARGUMENT_COUNT };

bool take_arguments(StudyRun& run, Arguments arguments) {
    if (arguments.size() < ARGUMENT_COUNT) return false;
    const auto number = [&](Argument at) {
        return static_cast<int16_t>(leading_number(arguments[at]));
    };
    run.exam = number(ARG_EXAM);
    run.first = number(ARG_FIRST);
    run.count = number(ARG_COUNT);
    run.current = number(ARG_CURRENT);
    // The run must consist of whole pages: with two records a page, a count of 6 passes and 5
    // doesn't. records_per_page is the divisor, so it must be set and not zero beforehand.
    return run.current >= run.first && run.current <= run.first + run.count &&
           run.count % run.records_per_page == 0;
}

Ending turn_pages(StudyRun& run, const Page& page) {
    while (true) {
        const Ending ending = page();
        if (ending == END_ACCEPT || ending == END_NEXT) {
            // With first 4, count 6 and two records a page, accepting page 8 makes current 10 and
            // ends the run. It stays at 10, and so tells that the run was left past its end.
            run.current += run.records_per_page;
            if (run.current >= run.first + run.count) return END_NEXT;
        } else if (ending == END_BACK) {
            run.current -= run.records_per_page;
            if (run.current < run.first) return END_BACK;
        } else if (ending != END_DO_OVER) {
            // Do Over doesn't get here: it leaves current alone, and the loop calls the same page
            // again.
            return ending;
        }
    }
}

int run_protocol(StudyRun& run, const std::string& directory, const Page& page) {
    run.protocol = study_open(run.file_name, directory);
    if (!run.protocol) return END_FAILED;

    Ending ending = END_FAILED;
    // If the file is too short or binding fails, no page runs and the ending stays END_FAILED, but
    // the result word is still written.
    if (study_holds(run.protocol.size(), run.first + run.count) && svc_bind()) {
        link_send_command(LINK_CMD_STOP);
        svc_keyboard_hook();
        ending = turn_pages(run, page);
        svc_keyboard_unhook();
    }
    low_memory().child_result_word = run.current;
    return ending;
}

}  // namespace

int study_run(StudyRun& run, Arguments arguments, const Page& page) {
    if (!take_arguments(run, arguments)) return END_FAILED;
    run.file_name = study_file_name(arguments[ARG_PROTOCOL]);
    // A test filed under a name that its record can't hold would never be loaded again.
    if (run.file_name.size() >= sizeof(TestDataRecord::study_file)) return END_FAILED;
    return run_protocol(run, STUDIES_DIR, page);
}

int diagnostics_run(StudyRun& run, Arguments arguments, const Page& page) {
    if (!take_arguments(run, arguments)) return END_FAILED;
    run.file_name = arguments[ARG_PROTOCOL] + ".sty";
    return run_protocol(run, DIAGS_DIR, page);
}

std::optional<StudyRecord> read_record(StudyRun& run, int number, size_t size) {
    if (number < 0) return std::nullopt;
    const std::optional<StudyRecord> record = study_read(run.protocol, number, size);
    // A record whose zero field isn't 0 counts as unreadable, just like a failed read.
    return record && record->head.zero == 0 ? record : std::nullopt;
}
