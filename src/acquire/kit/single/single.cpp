/*
 * Takes a page's test from loading or acquisition through review to its file. single_take_test
 * sends a valid stored test straight to review, while a newly acquired one gets there only on
 * END_ACCEPT. review_and_file repeats the review until the test is saved, done over, or left by
 * EXIT after a failed save. A review may change run.current, so the index is read afresh after it.
 */
#include "acquire/kit/single/single.h"

#include "acquire/kit/study/rename_dialog.h"
#include "acquire/kit/study/test_store.h"
#include "common/gate/client.h"

namespace {

// A loaded test's file stays until the test is safely under its new name, or is given up.
Ending review_and_file(Single& single, std::optional<int> loaded_from,
                       const std::function<Ending()>& review) {
    const StudyRun& run = single.run;
    while (true) {
        const Ending ending = review();
        if (ending == END_DO_OVER) {
            test_file_delete(run, run.current);
        } else if (!test_file_save(run, run.current, single.trace.test)) {
            if (ending == END_EXIT) return ending;
            continue;
        }
        // Reached after a save or a Do Over. A test loaded from page 3 and renamed to 5 is saved
        // as 5 before the file of 3 goes; under an unchanged number this is skipped, or it would
        // delete what was just saved.
        if (loaded_from && loaded_from != run.current) test_file_delete(run, *loaded_from);
        return ending;
    }
}

}  // namespace

Ending single_read_page(StudyRun& run, size_t record_size, const SinglePage& page) {
    const auto record = read_record(run, run.current, record_size);
    if (!record) return END_FAILED;
    run.title = page_title(run, record->head);
    return page(*record);
}

Ending single_take_test(Single& single, const std::function<Ending()>& acquire,
                        const std::function<Ending()>& review) {
    const TestLoad load = test_file_load(single.run, single.run.current, single.trace.test);
    if (load == TestLoad::unreadable) return END_FAILED;
    if (load == TestLoad::valid) {
        single.trace.test.flags = 0;
        return review_and_file(single, single.run.current, review);
    }
    const Ending ending = acquire();
    svc_select_cuffs(0);
    return ending == END_ACCEPT ? review_and_file(single, std::nullopt, review) : ending;
}
