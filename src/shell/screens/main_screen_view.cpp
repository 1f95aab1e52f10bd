/*
 * Draws the main screen and builds its button table from the setup and the module's state.
 * main_screen_draw() does it all in order: the splash program, the patient grid or a plain rule,
 * the status, a warning if needed and the buttons last. The table stays in `buttons`, and the main
 * loop polls against it through main_buttons(). A change of setup or readiness therefore reaches
 * the buttons only with the next main_screen_draw().
 */
#include "shell/screens/main_screen_view.h"

#include <vector>

#include "common/ui/button_drawing.h"
#include "common/ui/drawing.h"
#include "common/ui/text_8x14.h"
#include "shell/drivers/firmware_check.h"
#include "shell/import_context.h"
#include "shell/launcher.h"
#include "shell/settings.h"

namespace {

// In characters of 8 pixels. The nine of "Vascular:" fill columns 68 to 76, so the status follows
// at 77, x = 616, with room for three characters.
constexpr int STATUS_LABEL_COLUMN = 68;
constexpr int STATUS_COLUMN = 77;

// Between the large buttons and the bottom row.
constexpr Rect SETUP_WARNING_BAND = {0, 398, 639, 427};
constexpr int SETUP_WARNING_LINE_GAP = 18;

std::vector<ButtonRecord> buttons;
// Kept beside the table and not inside lay_out_buttons(), so that the c_str() given to the Import
// button stays good as long as the table does.
std::string import_label;

// Hides a record instead of leaving it out, so every button keeps its index whatever the setup
// says.
ButtonRecord shown_if(bool shown, ButtonRecord record) {
    if (!shown) record.kind = BTN_KIND_HIDDEN;
    return record;
}

void lay_out_buttons() {
    const SetupBlock& setup = settings.setup;
    const bool ready = module_ready();
    // Until the module is ready the setup's choice is passed over and the plain Exit button is
    // shown, which exit_is_allowed() then always accepts.
    const int menu = ready ? setup.start_menu : int8_t{START_MENU_EXIT};
    const bool contrast = menu < START_MENU_PLAIN || menu > START_MENU_SHUTDOWN;
    // Import starts just right of what stands before it: at 342 after Contrast, which ends at 339,
    // at 276 after the Windows or Shutdown buttons, which end at 270, and at 215 after Exit, which
    // ends at 209. Its right edge moves with Temp Files in the same way.
    const int import_left = contrast ? 342 : menu >= START_MENU_WINDOWS ? 276 : 215;
    const Rect import_box = rect(import_left, 430, contrast ? 454 : 424, 479);
    const Rect temp_files_box = rect(contrast ? 457 : 430, 430, 639, 479);
    import_label = setup.patient_import_button.str();
    buttons = {
        shown_if(ready, button("Setup", {10, 270, 199, 395}, 's', BTN_SETUP)),
        shown_if(ready, button("Lookup", {225, 270, 414, 395}, 'l', BTN_LOOKUP)),
        shown_if(ready, button("Studies", {440, 270, 629, 395}, KEY_ENTER, BTN_STUDIES,
                               PANEL_KEY_STUDIES)),
        shown_if(ready, button("Temp Files", temp_files_box, 'e', BTN_TEMP_FILES, PANEL_KEY_CAP)),
        shown_if(contrast, button("Contrast" ARROW_UP, {0, 430, 168, 479}, KEY_F10, BTN_CONTRAST_UP,
                                  PANEL_KEY_GAIN_UP)),
        shown_if(contrast, button("Contrast" ARROW_DOWN, {171, 430, 339, 479}, KEY_F9,
                                  BTN_CONTRAST_DOWN, PANEL_KEY_GAIN_DOWN)),
        shown_if(menu == START_MENU_EXIT,
                 button("Exit", {0, 430, 209, 479}, KEY_ESC, BTN_EXIT, PANEL_KEY_EXIT)),
        shown_if(menu == START_MENU_WINDOWS,
                 button("Exit to Windows", {0, 430, 270, 479}, KEY_ESC, BTN_EXIT)),
        shown_if(menu == START_MENU_SHUTDOWN,
                 button("Exit", {0, 430, 100, 479}, KEY_ESC, BTN_EXIT)),
        shown_if(menu == START_MENU_SHUTDOWN,
                 button("Shutdown", {106, 430, 270, 479}, KEY_F10, BTN_SHUTDOWN)),
        shown_if(ready && !setup.patient_import_control.empty(),
                 button(import_label.c_str(), import_box, 'i', BTN_IMPORT)),
        hidden_button("Windows Mode", {}, 'm', BTN_WINDOWS_MODE),
        END_OF_BUTTONS,
    };
}

void draw_patient_grid() {
    // Two rows of 18 pixels. Text starts 2 below a rule, so a heading 14 high fills 216 to 229 and
    // stays clear of the rule at 232.
    constexpr std::array<int, 3> RULES = {214, 232, 250};
    const ImportHead& patient = imported_patient();
    const struct {
        int left, right, column;
        std::string heading, value;
    } cells[] = {
        {0, 233, 0, "Name", patient.name.str()},
        {237, 473, 30, "I.D.", patient.id.str()},
        {477, 639, 60, settings.setup.patient_import_text.str(), patient.other_text.str()},
    };
    gfx_setcolor(WHITE);
    for (const auto& cell : cells) {
        for (const int y : RULES) gfx_line(cell.left, y, cell.right, y);
    }
    // Only the inner sides are drawn, since the outer cells run to the screen's edges at 0 and
    // 639.
    for (const int x : {cells[0].right, cells[1].left, cells[1].right, cells[2].left}) {
        gfx_line(x, RULES.front(), x, RULES.back());
    }
    txt_set_colors(WHITE_ON_BLUE);
    for (const auto& cell : cells) {
        txt_draw_string(cell.heading, RULES[0] + 2, cell.column);
        txt_draw_string(cell.value, RULES[1] + 2, cell.column);
    }
}

// Stays on the screen for as long as the station runs on the built-in defaults: until the file
// reads, or System Data saves the record in its place.
void draw_setup_warning() {
    const int y1 = SETUP_WARNING_BAND.y1;
    draw_bar(RED, SETUP_WARNING_BAND);
    draw_rule(WHITE, y1);
    draw_rule(WHITE, SETUP_WARNING_BAND.y2);
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, y1 + 2, "Setup file can't be read");
    draw_text(
        {WHITE, 1, Horizontal::center}, SCREEN_WIDTH / 2, y1 + SETUP_WARNING_LINE_GAP,
        "No archiving, export or import until " + std::string(SETUP_PATH) + " reads or is saved.");
}

}  // namespace

// main_screen_draw() has to come first: before it the table is empty, without even END_OF_BUTTONS
// to stop a search. A redraw may move the table, so ask again instead of keeping the pointer.
const ButtonRecord* main_buttons() {
    return buttons.data();
}

void main_screen_draw() {
    // Comes first because the program draws on the same screen and would cover what was already
    // there.
    launch_program(Launch::splash);
    if (shell_import_export(IMPX_QUERY) != IMPORT_DONE) {
        draw_rule(WHITE, SCREEN_HEIGHT / 2);
    } else {
        draw_patient_grid();
    }
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string("Vascular:", 0, STATUS_LABEL_COLUMN);
    if (module_ready()) txt_draw_string("OK", 0, STATUS_COLUMN);
    if (!settings_are_the_sites()) draw_setup_warning();
    // Has to follow any change of readiness or setup and precede the drawing, which uses the table
    // it fills.
    lay_out_buttons();
    btn_draw_table(main_buttons());
}

// Called at each poll while the module isn't ready, so it draws the number alone. Once the module
// is ready, the full redraw puts OK in its place.
void main_screen_show_check() {
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string(std::to_string(fw_state()), 0, STATUS_COLUMN);
}
