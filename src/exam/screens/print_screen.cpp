#include "exam/screens/print_screen.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "common/ui/text_8x14.h"
#include "exam/jobs/print_jobs.h"
#include "exam/jobs/report_programs.h"
#include "exam/screens/list_screen.h"
#include "exam/screens/screen_parts.h"

namespace {

enum : int16_t { BTN_MODE = FIRST_OWN_CODE, BTN_COPIES };

constexpr int MOST_COPIES = 9;
constexpr int STATUS_Y = 466;

// The mode button names the mode that it switches to.
std::vector<ButtonRecord> print_buttons(bool mono, bool can_print) {
    std::vector<ButtonRecord> buttons = list_screen_buttons(
        {
            button("Print Page", {0, 314, 200, 361}, 'p', BTN_PAGE, PANEL_KEY_CAP),
            button("Print Patient", {205, 314, 435, 361}, KEY_CTRL_A, BTN_PATIENT),
            button("Print All", {440, 314, 639, 361}, KEY_CTRL_B, BTN_ALL),
            button("View", {0, 418, 200, 464}, 'v', BTN_VIEW),
            button(mono ? "Color" : "Mono", {205, 366, 435, 413}, 'm', BTN_MODE),
            button("Copies", {0, 366, 200, 413}, 'c', BTN_COPIES),
            button("Cancel", {205, 418, 435, 464}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
        },
        {440, 366, 639, 413}, {440, 418, 639, 464});
    show_buttons(buttons, {BTN_PAGE, BTN_PATIENT, BTN_ALL}, can_print);
    return buttons;
}

const char* spool_state_text(uint8_t state) {
    constexpr std::array TEXTS = {"Printing ", "Prt Error", "File Open", "File Read",
                                  "File Clse", "File Find", "Waiting  ", "Stopped  "};
    return TEXTS[std::min<int>(state, SPOOL_STOPPED)];
}

const char* printer_text(uint8_t status) {
    if ((status & PRINTER_PAPER_OUT) != 0) return ": Paper out";
    return (status & PRINTER_SELECTED) == 0 ? ": Off Line " : "";
}

void print_status_line(const PrintQueueBlock& queue, int copies) {
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string(text_printf("Printer Queue Status: %s %-18s\263 Copies: %1d",
                                spool_state_text(queue.spool_state),
                                printer_text(queue.printer_status), copies),
                    STATUS_Y, 0);
}

int choose(ExamList& list, const ButtonRecord* buttons, const PrintQueueBlock& queue, int copies) {
    const ScrollList rows =
        patient_list_draw_screen(list, buttons, list.in_data_directory ? "TYPE" : "ID");
    draw_rule(WHITE, STATUS_Y - 1);
    std::optional<std::pair<uint8_t, uint8_t>> status_shown;
    while (true) {
        const std::pair status(queue.spool_state, queue.printer_status);
        if (status != status_shown) print_status_line(queue, copies);
        status_shown = status;
        const int event = scroll_list_poll(rows, buttons);
        if (pressed_and_released(event, buttons)) return event;
    }
}

void print_adding_line(const CurrentPatientEntry& entry) {
    constexpr size_t BLANKS = 40;
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string("Adding to Printer Queue:" + std::string(BLANKS, ' '), 0, 0);
    txt_draw_string(entry.line, TXT_LINE_HEIGHT, 0);
}

// A report that can't be built is skipped; trouble with the printing would hit the rest as well.
void print_reports(const ExamList& list, Scope scope, const PrintOptions& options) {
    status_popup("Printing....");
    for (const CurrentPatientEntry& entry : exam_list_pick(list, scope)) {
        print_adding_line(entry);
        if (shown(report_rebuild(list, entry))) continue;
        if (shown(print_queue_report(exam_list_path(svc_setup_block(), list, entry), options)))
            return;
    }
}

}  // namespace

void print_screen(ExamList& list) {
    const PrintQueueBlock& queue = svc_print_queue();
    const bool can_print = !list.empty() && queue.spool_state != SPOOL_PRINTER_ERROR;
    PrintOptions options{.mono = svc_setup_block().printout_in == 1};

    while (true) {
        const std::vector<ButtonRecord> buttons = print_buttons(options.mono, can_print);
        const int code = choose(list, buttons.data(), queue, options.copies);
        if (code == BTN_MODE) options.mono = !options.mono;
        if (code == BTN_COPIES) options.copies = std::min(options.copies + 1, MOST_COPIES);
        if (code == BTN_VIEW) view_selected(list);
        const std::optional<Scope> scope = list.empty() ? std::nullopt : scope_of(code);
        if (scope) print_reports(list, *scope, options);
        if (scope || code == BTN_LEAVE) return svc_flush_input(buttons.data());
    }
}
