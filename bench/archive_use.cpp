// Searching and archiving when the archive holds 50,000 reports.

#include <unistd.h>

#include <cstdlib>

#include "common/records/archive_index.h"
#include "exam/store/archive_search.h"
#include "exam/store/archiving.h"
#include "figure.h"
#include "support/exam_files.h"

namespace {

// Both benchmarks start from one builder, which fills a scratch drive with a protocol, header-only
// report files, an index and a counter file. The first times a search of the full index against
// md5sum reading the same index file. The second times archiving one exam after 50,000 reports
// against archiving it into an empty archive. If the timed work itself fails, the benchmark
// reports an error and gives no figure.
constexpr int REPORTS = 50'000;
constexpr int PROTOCOL = 12;

// The name is padded to five digits and the id is not: 7 gives "PATIENT NUMBER 00007" and "7".
PatientBlock patient_number(int number) {
    return {.patient_name = text_printf("PATIENT NUMBER %05d", number),
            .patient_id = std::to_string(number),
            .exam_date = " 3/03/2004  1:05 PM"};
}

void fill_archive(const ScratchDrive& drive, int reports) {
    write_protocol(drive, PROTOCOL, ProtocolBuilder("Lower Arterial"));
    // The index has its full size whatever the count, and unused slots stay zero. Report n goes
    // into slot n, so `reports` must stay below ARCHIVE_INDEX_RECORDS.
    std::vector<uint8_t> index(ARCHIVE_INDEX_RECORDS * ARCHIVE_RECORD_SIZE);
    for (int number = 1; number <= reports; ++number) {
        const ReportHeader header{REPORT_MAGIC, patient_number(number)};
        drive.write("C:\\ARCHIVE\\" + std::to_string(number), bytes_of(header));
        std::ranges::copy(bytes_of(archive_index_record(header.patient, PROTOCOL)),
                          &index[number * ARCHIVE_RECORD_SIZE]);
    }
    drive.write(ARCHIVE_INDEX_PATH, index);
    if (reports > 0) drive.write_text("C:\\ARCHIVE\\0", std::to_string(reports));
}

void index_search_of_50000_reports(benchmark::State& state) {
    const ScratchDrive drive;
    fill_archive(drive, REPORTS);
    const SetupBlock setup = drive.setup();

    // Only the last report is a hit, and each name is tried to its end.
    size_t hits = 0;
    const double search =
        best_seconds(10, [&] { hits = archive_search(setup, {"*50000*"}).entries.size(); });
    int status = 0;
    const std::string md5sum = "exec md5sum " + drive.host(ARCHIVE_INDEX_PATH) + " >/dev/null";
    const double reference = best_seconds(10, [&] { status = std::system(md5sum.c_str()); });
    if (hits != 1 || status != 0) return state.SkipWithError("the search or md5sum failed");
    at_most(state, search, search / reference, "times md5sum", 2);
}
FIGURE(index_search_of_50000_reports);

// None when an archiving fails.
std::optional<double> seconds_to_archive(int reports) {
    const ScratchDrive drive;
    fill_archive(drive, reports);
    // Writes out what the filling left in the cache, so that it doesn't compete with the timed
    // runs.
    sync();
    const SetupBlock setup = drive.setup();
    double best = 1e9;
    bool archived = true;
    for (int run = 0; run < 20 && archived; ++run) {
        // The exam is written anew before each run, outside the timed part. That is why
        // best_seconds gets a single run and the repeating is done here.
        write_exam(drive, 1, PROTOCOL, patient_number(0));
        best = std::min(best, best_seconds(1, [&] { archived = archive_exam(setup, "1.PDF"); }));
    }
    return archived ? std::optional(best) : std::nullopt;
}

void archiving_after_50000_reports(benchmark::State& state) {
    const std::optional<double> empty = seconds_to_archive(0);
    const std::optional<double> full = seconds_to_archive(REPORTS);
    if (!empty || !full) return state.SkipWithError("an exam was not archived");
    at_most(state, *full, *full / *empty, "times an empty archive", 2);
}
FIGURE(archiving_after_50000_reports);

}  // namespace
