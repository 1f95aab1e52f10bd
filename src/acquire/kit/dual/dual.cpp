/*
 * Takes a page's right and left tests from loading through capture and review to filing.
 * dual_read_page checks that the two records belong together, then hands them to the page.
 * dual_take_tests loads the pair or begins new tests, and work_on_pair switches between the
 * caller's two screens. Pair::kept decides the end: with no side kept the pair is deleted,
 * otherwise sides still live are filed as deleted.
 */
#include "acquire/kit/dual/dual.h"

#include "acquire/kit/study/rename_dialog.h"
#include "acquire/kit/study/test_store.h"
#include "common/gate/client.h"

namespace {

constexpr BySide<std::string_view> SIDE_TAGS = {SIDE_TAG_RIGHT, SIDE_TAG_LEFT};

int record_of(const StudyRun& run, Side side) {
    // The left record follows the right one, so a page at record 3 covers 3 and 4.
    return side == SIDE_RIGHT ? run.current : run.current + 1;
}

TestLoad dual_load_pair(Pair& pair) {
    for (const Side side : SIDES) {
        const TestLoad load =
            test_file_load(pair.run, record_of(pair.run, side), pair.traces[side].test);
        // One side that isn't valid settles it for the pair, so a page with only one good test is
        // taken anew on both sides.
        if (load != TestLoad::valid) return load;
    }
    return TestLoad::valid;
}

bool dual_save_pair(const Pair& pair) {
    return std::ranges::all_of(SIDES, [&](Side side) {
        return test_file_save(pair.run, record_of(pair.run, side), pair.traces[side].test);
    });
}

void dual_delete_pair(const Pair& pair) {
    for (const Side side : SIDES) test_file_delete(pair.run, record_of(pair.run, side));
}

void give_up_live_sides(Pair& pair) {
    for (const Side side : each_of(pair.live())) {
        trace_mark_deleted(pair.traces[side]);
        pair.traces[side].test.view_start = -1;
    }
    pair.kept = BOTH_SIDES;
}

// Goes back and forth between the live screen and the review until the pair is filed.
Ending work_on_pair(Pair& pair, const PairSteps& steps, bool in_review) {
    while (true) {
        const Ending ending = in_review ? steps.review() : steps.acquire();
        if (!in_review) svc_select_cuffs(0);
        // Accepting the live screen leads to the review, and Do Over in the review leads back. Any
        // other ending goes on to filing.
        if (ending == (in_review ? END_DO_OVER : END_ACCEPT)) {
            in_review = !in_review;
            continue;
        }
        if (pair.kept == NO_SIDE) {
            dual_delete_pair(pair);
            return ending;
        }
        give_up_live_sides(pair);
        steps.before_saving();
        // If saving fails, the operator returns to the review and can try again, except on Exit,
        // which leaves either way.
        if (dual_save_pair(pair) || ending == END_EXIT) return ending;
        in_review = true;
    }
}

}  // namespace

Sides Pair::present() const {
    Sides sides = NO_SIDE;
    for (const Side side : SIDES) {
        if (!traces[side].test.deleted()) sides |= side;
    }
    return sides;
}

Ending dual_read_page(StudyRun& run, size_t record_size, const PairPage& page) {
    BySide<StudyRecord> records;
    for (const Side side : SIDES) {
        const auto record = read_record(run, record_of(run, side), record_size);
        if (!record) return END_FAILED;
        if (record->head.side_tag() != SIDE_TAGS[side]) return END_EXIT;
        records[side] = *record;
    }
    run.title = page_title(run, records.right.head);
    // Titles must be equal too, or the page ends like one with the wrong side tags.
    return run.title == page_title(run, records.left.head) ? page(records) : END_EXIT;
}

Ending dual_take_tests(Pair& pair, const PairSteps& steps) {
    const TestLoad load = dual_load_pair(pair);
    if (load == TestLoad::unreadable) return END_FAILED;
    const bool filed = load == TestLoad::valid;
    pair.kept = filed ? BOTH_SIDES : NO_SIDE;
    if (filed) steps.after_loading();
    for (const Side side : each_of(pair.live()))
        trace_begin_test(pair.traces[side], pair.run.file_name, steps.probe_codes[side]);
    return work_on_pair(pair, steps, filed);
}
