/*
 * Finds the run of pages that one study program can take in a single start, then starts it and
 * works out where the operator stopped. The program gets record numbers, not rows, as arguments,
 * and reports its last record through a word in low memory. That word is turned back into a row
 * from the start of the run, so the run must belong to the same exam rows that are passed in.
 */
#include "exam/jobs/study_programs.h"

#include "common/gate/client.h"
#include "common/records/paths.h"
#include "platform/bios.h"
#include "platform/programs.h"

namespace {

const char* study_program_name(StudyRecordType type) {
    switch (type) {
    case STUDY_REC_PAIR_VOLUME: return "PAIRVOL";
    case STUDY_REC_SOLO_CUFF: return "SOLOCUFF";
    case STUDY_REC_PAIR_PHOTO: return "PAIRPHOT";
    case STUDY_REC_DOPPLER: return "DOPPLER";
    case STUDY_REC_SOLO_VOLUME: return "SOLOVOL";
    case STUDY_REC_SOLO_PHOTO: return "SOLOPHOT";
    case STUDY_REC_NOTE: return "NOTEPAGE";
    case STUDY_REC_PAIR_CUFF: return "PAIRCUFF";
    case STUDY_REC_REFILL: return "REFILL";
    case STUDY_REC_HEAT: return "HEATSCAN";
    case STUDY_REC_TIMER: return "TIMER";
    default: return "";  // no other type gets a row
    }
}

// The flag makes the spooler leave the time to the module's line.
int study_spawn(const std::vector<std::string>& arguments) {
    PrintQueueBlock& queue = svc_print_queue();
    queue.study_running = 1;
    const SpawnResult result = spawn_and_wait(arguments);
    queue.study_running = 0;
    svc_print_queue();
    return result.code_or_minus_error();
}

}  // namespace

PageRun page_run_around(std::span<const PageRow> rows, int row) {
    // Looks one row back, so it needs a row of at least 1; both loops see to that.
    const auto continues = [&](int later) {
        return rows[later].record_type == rows[later - 1].record_type &&
               rows[later].record_number == rows[later - 1].record_number + 1;
    };
    // The run grows backward first, then forward. With rows of one type and records 3, 4, 5 and 9,
    // starting from row 1 gives first row 0 and count 3, as 9 doesn't follow 5.
    int first = row;
    while (first > 0 && continues(first)) --first;
    int end = row + 1;
    while (end < std::ssize(rows) && continues(end)) ++end;
    return {first, end - first};
}

StudyEnd study_program_run(const OpenExam& exam, PageRun run, int row) {
    const PageRow& first = exam.protocol.rows[run.first_row];
    int current = exam.protocol.rows[row].record_number;
    // A pair takes two records, so the program must start on the first of them. In a run from
    // record 4, record 7 becomes 6, while 6 stays.
    if (study_type_is_pair(first.record_type)) current -= (current - first.record_number) % 2;

    // A program that ends early doesn't write the word.
    int16_t& ended_on = low_memory().child_result_word;
    ended_on = current;
    const int result = study_spawn(
        {PROGRAMS_DIR + study_program_name(first.record_type), std::to_string(exam.protocol_number),
         std::to_string(exam.number), std::to_string(first.record_number),
         std::to_string(run.count), std::to_string(current)});
    // A run from row 2 with record 5 that ended on record 7 gives row 2 + 7 - 5 = 4.
    return {result, run.first_row + ended_on - first.record_number};
}
