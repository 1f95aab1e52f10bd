// MONOPRN report-file print-file: renders a report into a job for the print queue.

#include "platform/programs.h"
#include "render/print/print_job.h"

namespace {

constexpr int EXIT_WRONG_ARGUMENTS = 1;
constexpr int EXIT_INVALID_PAGE = 104;
constexpr int EXIT_JOB_NOT_WRITTEN = 105;

}  // namespace

PROGRAM_ENTRY int monoprn_main(Arguments arguments) {
    if (arguments.size() != 3) return EXIT_WRONG_ARGUMENTS;
    Page page;
    const PageStatus status = page_read_file(arguments[1], page);
    if (status == PageStatus::unreadable) return EXIT_UNREADABLE_REPORT;
    if (status == PageStatus::invalid) return EXIT_INVALID_PAGE;
    return print_job_write(page, arguments[2]) ? 0 : EXIT_JOB_NOT_WRITTEN;
}
