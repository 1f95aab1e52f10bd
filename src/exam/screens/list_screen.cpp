/*
 * Gives the exam list screens their common layout, button codes and viewing. Drawing returns the
 * scrollable rows, which the screen then polls with the same buttons; the code it gets back can be
 * turned into a scope here. Viewing rebuilds the report where needed before it shows it.
 */
#include "exam/screens/list_screen.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "common/ui/text_8x14.h"
#include "exam/jobs/report_programs.h"
#include "exam/screens/screen_parts.h"

namespace {

// Nineteen text lines of 14 pixels from 29 end at 294, the bottom of the rows area, so these
// numbers must change together.
const ListLayout LAYOUT = {29, 19, exam_list_line("", "", "")};
constexpr Rect ROWS_AREA = {0, 29, 639, 294};
constexpr int HEADING_RULE_Y = 14;
constexpr int BUTTONS_RULE_Y = 309;

}  // namespace

std::optional<Scope> scope_of(int code) {
    switch (code) {
    case BTN_PAGE: return Scope::page;
    case BTN_PATIENT: return Scope::patient;
    case BTN_ALL: return Scope::all;
    // Codes such as View or Cancel have no scope, and callers rely on the empty result to tell
    // them apart.
    default: return std::nullopt;
    }
}

std::vector<ButtonRecord> list_screen_buttons(std::vector<ButtonRecord> own, Rect up, Rect down) {
    return with_list_buttons(std::move(own), up, down, ROWS_AREA);
}

ScrollList patient_list_draw_screen(ExamList& list, const ButtonRecord* buttons,
                                    const char* second_column) {
    clear_to_blue();
    txt_draw_string(exam_list_line("NAME", second_column, "DATE"), 0, 0);
    draw_rule(WHITE, HEADING_RULE_Y);
    draw_rule(WHITE, BUTTONS_RULE_Y);
    btn_draw_table_svc(buttons);

    ScrollList rows{LAYOUT, {}, list.cursor};
    for (const CurrentPatientEntry& entry : list.entries) rows.lines.push_back(entry.line);
    if (!list.empty()) scroll_list_draw(rows);
    return rows;
}

void view_selected(const ExamList& list) {
    // The empty test comes first because there is no selected entry to ask for in an empty list. A
    // failed rebuild shows its message and opens no viewer.
    if (list.empty() || shown(report_rebuild(list, list.selected()))) return;
    report_view(exam_list_path(svc_setup_block(), list, list.selected()));
}
