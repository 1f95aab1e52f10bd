// SETUP: the System Data screen without the shell, for a station whose shell can't start.

#include "common/ui/button_drawing.h"
#include "common/ui/key_buttons.h"
#include "common/ui/message_band.h"
#include "common/ui/start_graphics.h"
#include "common/ui/system_data.h"
#include "platform/programs.h"

namespace {

int held_index = NO_RECORD;

int setup_poll_keys(const ButtonRecord* table) {
    return poll_bios_keys(table, held_index, true);
}

void wait_release(const ButtonRecord* table) {
    while (held_index != NO_RECORD) setup_poll_keys(table);
}

// EXIT ends the program, so the band goes over the form that it leaves.
void show_save_failure() {
    constexpr auto BUTTONS = message_buttons(KEY_ENTER);
    draw_message_band(SETUP_SAVE_ERROR);
    btn_draw_table(BUTTONS.data());
    while (setup_poll_keys(BUTTONS.data()) != BTN_MESSAGE_OK) {
    }
    wait_release(BUTTONS.data());
}

}  // namespace

PROGRAM_ENTRY int setup_main(Arguments /*arguments*/) {
    SetupBlock setup;
    setup_block_load(setup);
    start_graphics();
    sysdata_edit(setup, {setup_poll_keys, [] {}}, wait_release);
    // EXIT saves before graphics close, as it does in the shell.
    if (!setup_block_save(setup)) show_save_failure();
    gfx_restorecrtmode();
    return 0;
}
