// What a Full Reindex costs, against reading the archive once.

#include "archive/test_studies.h"
#include "common/records/archive_index.h"
#include "figure.h"

namespace {

// Times ARCHKEEP's full reindex in two ways: against cat reading the same reports, and with 50,000
// reports against 5,000. Both fill a station with studies, a menu and numbered reports, run the
// reindex in a box, and then read the last index record to see that the work was done.
constexpr int FULL_ARCHIVE = 50'000;
constexpr int RUNS = 3;

// Thirty studies stand in the menu before the three that made the reports.
void fill_archive(Station& station, int reports) {
    write_studies(station);
    std::vector<int> menu;
    for (int other = 100; other < 130; ++other) {
        Bytes protocol = (other % 2 == 0 ? leg_study() : exercise_study()).bytes();
        // Adds 100 to 129 to one byte of the second record's place. The shifts differ and none is
        // a multiple of 256, so no protocol equals another or the study it was built from.
        protocol[STUDY_RECORD_SIZE + offsetof(RefillRecord, place.place_x)] += other;
        station.write(protocol_path(other), protocol);
        menu.push_back(other);
    }
    std::vector<Bytes> made;
    for (const int protocol : {LEG_STUDY, TOE_STUDY, EXERCISE_STUDY}) {
        menu.push_back(protocol);
        made.push_back(generated_report(station, protocol));
    }
    write_menu(station, menu);
    for (int number = 1; number <= reports; ++number) {
        // The three reports take turns: 1, 2 and 3 get one each, and 4 gets the first again.
        station.write("C:\\ARCHIVE\\" + std::to_string(number), made[(number - 1) % made.size()]);
    }
}

// The start of the box and the shell is part of the time.
double reindex_seconds(benchmark::State& state, Station& station, int reports) {
    const double seconds = best_seconds(RUNS, [&] {
        station.run_resident({"ARCHKEEP", "dbindex"}, "key f; wait 3000; key esc; key esc");
    });
    const auto last =
        station.read_as<ArchiveIndexRecord>(ARCHIVE_INDEX_PATH, reports * ARCHIVE_RECORD_SIZE);
    // Report n has slot n. For 5,000 and 50,000 alike, (n - 1) % 3 is 1, so the report checked is
    // the toe study's.
    if (last.study_number == 0) state.SkipWithError("the last report was not identified");
    return seconds;
}

void full_reindex_against_cat(benchmark::State& state) {
    Station station;
    fill_archive(station, FULL_ARCHIVE);
    // ls -U skips sorting the names, and xargs splits them into command lines of a length that the
    // system accepts.
    const std::string cat =
        "cd '" + station.host("C:\\ARCHIVE") + "' && ls -U | xargs cat >/dev/null";
    const double reading = best_seconds(RUNS, [&] {
        if (std::system(cat.c_str()) != 0) state.SkipWithError("cat failed");
    });
    const double seconds = reindex_seconds(state, station, FULL_ARCHIVE);
    at_most(state, seconds, seconds / reading, "times cat", 2);
}
FIGURE(full_reindex_against_cat);

void full_reindex_of_ten_times_the_reports(benchmark::State& state) {
    const auto seconds_for = [&](int reports) {
        Station station;
        fill_archive(station, reports);
        return reindex_seconds(state, station, reports);
    };
    const double small = seconds_for(FULL_ARCHIVE / 10);
    const double large = seconds_for(FULL_ARCHIVE);
    // Work that grows in step with the reports gives about 10, and work that grows with their
    // square nears 100.
    at_most(state, large, large / small, "times as long", 15);
}
FIGURE(full_reindex_of_ten_times_the_reports);

}  // namespace
