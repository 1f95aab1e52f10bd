/*
 * Shows the menu, runs the chosen operation and comes back to the menu until Exit is pressed. Each
 * operation keeps its counters in a local variable, and hands the job a callback that redraws the
 * screen from them while the job changes them. A job that returns false skips the finish screen
 * and ends in a message box. Both full operations discard the index before anything else happens
 * to the archive, and compression is followed by a Full Reindex without another question.
 */
#include "archive/reindex/reindex_screen.h"

#include "archive/reindex/compress.h"
#include "archive/reindex/full.h"
#include "archive/reindex/progress_screens.h"
#include "archive/reindex/quick.h"
#include "common/gate/client.h"
#include "common/text/text.h"
#include "common/ui/screen_kit.h"
#include "common/ui/text_8x14.h"

namespace {

// The codes have to stay consecutive, with Exit first and Compress last, because choose_operation
// accepts whatever lies between those two.
enum ReindexButton : int16_t { BTN_EXIT = 100, BTN_QUICK, BTN_FULL, BTN_COMPRESS };

constexpr ButtonRecord EXIT_BUTTON =
    button("Exit", {10, 400, 630, 469}, KEY_ESC, BTN_EXIT, PANEL_KEY_EXIT);
constexpr std::array MENU_BUTTONS = {
    button("Quick Reindex", {10, 56, 630, 125}, 'q', BTN_QUICK),
    button("Full Reindex", {10, 132, 630, 201}, 'f', BTN_FULL),
    button("Full & Compress", {10, 208, 630, 277}, 'c', BTN_COMPRESS),
    EXIT_BUTTON,
    END_OF_BUTTONS,
};
constexpr std::array FINISH_BUTTONS = {EXIT_BUTTON, END_OF_BUTTONS};

constexpr int TICKS_PER_SECOND = 2;
// At two ticks a second, a redraw comes every 2.5 seconds at the most.
constexpr int TICKS_PER_REDRAW = 5;
constexpr int COUNTDOWN_TICKS = 10;

// Draws a run's screen with this line below the counters.
using DrawProgress = std::function<void(std::string_view status)>;

std::string next_spinner_line() {
    constexpr std::string_view SPINNER = "\xC4\\\xB3/";
    static size_t step = 0;
    return text_printf("Processing, please wait... %c", SPINNER[step++ % SPINNER.size()]);
}

// Shows the screen, and returns what keeps it up to date.
Progress show_progress(const DrawProgress& draw) {
    draw(next_spinner_line());
    svc_tick_start();
    // The callback may be called as often as the job likes, for it counts ticks and not calls. It
    // has its own copy of draw, but that still refers to the caller's counters, so it must not
    // outlive them.
    return [draw, ticks = 0]() mutable {
        if (svc_tick_elapsed() != 0 && ++ticks % TICKS_PER_REDRAW == 0) draw(next_spinner_line());
    };
}

void wait_for_tick() {
    while (svc_tick_elapsed() == 0) {
    }
}

// The next input poll ends a beep, so this gives the beep its length.
void wait_one_tick() {
    svc_tick_start();
    wait_for_tick();
}

void show_finish(const DrawProgress& draw) {
    svc_beep();
    draw("Finished.  Press 'Exit' below to return to the main Archive Reindexing screen.");
    btn_draw_table_svc(FINISH_BUTTONS.data());
    wait_one_tick();
    while (svc_poll_input(FINISH_BUTTONS.data()) < 0) {
    }
    // The menu has its Exit button in the same place, so a press that is still held could leave
    // the menu as well.
    svc_wait_release(FINISH_BUTTONS.data());
}

void count_down(const CompressCounters& counters) {
    svc_beep();
    wait_one_tick();
    svc_wait_release(MENU_BUTTONS.data());
    // Ten ticks make five seconds. The first shows (10 - 1) / 2 = 4 seconds, and the last two show
    // 0. One svc_tick_start serves them all.
    for (int ticks = 1; ticks <= COUNTDOWN_TICKS; ++ticks) {
        wait_for_tick();
        reindex_compress_progress(
            "Compression Complete", counters,
            text_printf("Full Reindex will begin automatically in %i seconds.",
                        (COUNTDOWN_TICKS - ticks) / TICKS_PER_SECOND));
    }
}

bool run_quick(const ArchiveDirectory& archive, long highest) {
    QuickCounters counters{.highest = highest};
    const auto draw = [&](std::string_view status) { reindex_quick_progress(counters, status); };
    if (!reindex_quick(archive, counters, show_progress(draw))) return false;
    show_finish(draw);
    return true;
}

bool run_full(const ArchiveDirectory& archive, long estimate) {
    FullCounters counters{.estimate = estimate};
    const auto draw = [&](std::string_view status) { reindex_full_progress(counters, status); };
    if (!reindex_full(archive, counters, show_progress(draw))) return false;
    show_finish(draw);
    return true;
}

bool run_compress_and_full(const ArchiveDirectory& archive, long estimate) {
    CompressCounters counters{.estimate = estimate};
    const auto draw = [&](std::string_view status) {
        reindex_compress_progress("Compression Progress", counters, status);
    };
    if (!reindex_compress(archive, counters, show_progress(draw))) return false;
    count_down(counters);
    // The number of slots that the compression counted replaces the highest report number as the
    // estimate.
    return run_full(archive, counters.slots);
}

bool run_operation(const ArchiveDirectory& archive, int choice) {
    const std::optional<int> highest = archive_highest_number(archive);
    // Nothing has been removed yet, so a failure here leaves the old index in place.
    if (!highest) return false;
    if (choice == BTN_QUICK) return run_quick(archive, *highest);
    // Quick Reindex has to branch off above this line, since it repairs the index that is
    // discarded here.
    if (!reindex_discard(archive)) return false;
    if (choice == BTN_FULL) return run_full(archive, *highest);
    return run_compress_and_full(archive, *highest);
}

int choose_operation() {
    reindex_draw_title("Select Archive Reindexing Option");
    btn_draw_table_svc(MENU_BUTTONS.data());
    int choice = EVT_NONE;
    while (choice < BTN_EXIT || choice > BTN_COMPRESS) choice = svc_poll_input(MENU_BUTTONS.data());
    svc_wait_release(MENU_BUTTONS.data());
    return choice;
}

}  // namespace

void reindex_screen(const ArchiveDirectory& archive) {
    txt_load_font_pointer();
    for (int choice = choose_operation(); choice != BTN_EXIT; choice = choose_operation()) {
        if (!run_operation(archive, choice)) btn_ok_message_box("Failed, Please Full Reindex.");
    }
}
