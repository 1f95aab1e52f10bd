/*
 * Lets the operator step through the pages of the run and file the test in hand under another one.
 * rename_dialog draws the panel and hands over to choose, which draws the candidate, waits for a
 * press and reads the next record's head. run.current and run.title change together and only after
 * OK, so Cancel or a failed read leaves the run as it was.
 */
#include "acquire/kit/study/rename_dialog.h"

#include "common/gate/client.h"
#include "common/records/study_reader.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"

namespace {

enum DialogCode : int16_t { BTN_OK = 0, BTN_CANCEL = 1, BTN_RELEASE_KEYBOARD = 139 };

constexpr Color PANEL_COLOR = RED;
// Applies to the title at opening as well as to names read later, so after OK run.title is cut to
// this length even if no arrow was pressed.
constexpr size_t LONGEST_NAME = 29;

struct Layout {
    Rect panel;
    Rect name_box;
};

// The two layouts differ in their right edges alone, which stand 96 further out for a single test.
constexpr Layout PAIR_LAYOUT = {{50, 260, 506, 450}, {119, 345, 497, 365}};
constexpr Layout SINGLE_LAYOUT = {{50, 260, 602, 450}, {119, 345, 593, 365}};

struct Choice {
    int record;
    std::string name;
};

bool is_pair(const StudyRun& run) {
    return run.records_per_page > 1;
}

// `step` is that of the arrows: up goes towards the start of the run.
std::optional<int> neighbour(const StudyRun& run, int record, int step) {
    // In a run with first 4, count 6 and two records a page, up from 6 gives 4 and down gives 8.
    // Down from 8 gives none, since 10 + 2 passes the end at 10.
    const int page = record - step * run.records_per_page;
    const bool in_run = page >= run.first && page + run.records_per_page <= run.first + run.count;
    return in_run ? std::optional(page) : std::nullopt;
}

void draw_choice(const StudyRun& run, const Choice& choice, Rect box) {
    const int centre = (box.x1 + box.x2) / 2;
    const auto arrows = [&](int step) {
        // An arrow that leads nowhere takes the panel's own colour, which also wipes the one drawn
        // before.
        return caption(neighbour(run, choice.record, step) ? LIGHT_MAGENTA : PANEL_COLOR);
    };
    draw_text(caption(YELLOW), centre, 270, "Rename as:");
    draw_text(arrows(1), centre, 330, ARROW_UP " " ARROW_UP " " ARROW_UP " " ARROW_UP);
    draw_text(arrows(-1), centre, 380, ARROW_DOWN " " ARROW_DOWN " " ARROW_DOWN " " ARROW_DOWN);
    // Clears the last name, which a shorter one wouldn't cover, and stays one pixel inside the
    // frame.
    draw_bar(PANEL_COLOR, rect(box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1));
    draw_text(caption(YELLOW), centre, 355, choice.name);
}

std::optional<Choice> read_choice(StudyRun& run, int record) {
    const std::optional<RecordHead> head = study_read<RecordHead>(run.protocol, record);
    if (!head) return std::nullopt;
    return Choice{record, page_title(run, *head).substr(0, LONGEST_NAME)};
}

// None after Cancel, and when the protocol can't be read.
std::optional<Choice> choose(StudyRun& run, const ButtonRecord* buttons, StepCodes arrows,
                             Rect name_box) {
    std::optional<Choice> choice = Choice{run.current, run.title.substr(0, LONGEST_NAME)};
    while (choice) {
        draw_choice(run, *choice, name_box);
        // Negative events and repeats are passed over, so a held arrow moves one page.
        int event = EVT_NONE;
        while (event < 0 || (event & EVT_REPEAT) != 0) event = svc_poll_input(buttons);
        if (event == BTN_OK) return choice;
        if (event == BTN_CANCEL) break;
        if (event == BTN_RELEASE_KEYBOARD) svc_keyboard_unhook();
        const auto record = neighbour(run, choice->record, step_on_press(event, arrows));
        // At an end of the run, or after a button that is no arrow, the same record is read again.
        // A failed read empties choice and so ends the loop.
        choice = read_choice(run, record.value_or(choice->record));
    }
    return std::nullopt;
}

}  // namespace

void rename_dialog(StudyRun& run, const ButtonRecord* review_buttons, StepCodes arrows) {
    svc_wait_release(review_buttons);
    const std::array buttons = {
        button(ARROW_UP, {60, 270, 110, 320}, KEYBIT_UP, arrows.up, PANEL_KEY_GAIN_UP),
        button(ARROW_DOWN, {60, 330, 110, 380}, KEYBIT_DOWN, arrows.down, PANEL_KEY_GAIN_DOWN),
        button("OK", {60, 390, 110, 440}, KEYBIT_SPACE, BTN_OK, PANEL_KEY_CAP),
        button("Cancel", {120, 390, 250, 440}, KEYBIT_ESC, BTN_CANCEL, PANEL_KEY_EXIT),
        hidden_button("keyout", {}, KEYBIT_F9, BTN_RELEASE_KEYBOARD),
        END_OF_BUTTONS,
    };
    const Layout& layout = is_pair(run) ? PAIR_LAYOUT : SINGLE_LAYOUT;
    draw_bar(PANEL_COLOR, layout.panel);
    btn_draw_table_svc(buttons.data());
    draw_frame(WHITE, layout.panel);
    draw_frame(WHITE, layout.name_box);
    if (const auto choice = choose(run, buttons.data(), arrows, layout.name_box)) {
        run.current = choice->record;
        run.title = choice->name;
    }
    // Without this wait the Space held for OK could reach the review, where the same key can mean
    // Next.
    svc_wait_release(buttons.data());
}

std::string page_title(const StudyRun& run, const RecordHead& head) {
    return std::string(is_pair(run) ? head.site_label() : head.page_name.view());
}
