// A child program's way to the shell: one stub for each service of the gate.
#pragma once

#include <string>

#include "common/gate/blocks.h"
#include "common/gate/buttons.h"
#include "common/gate/graphics_table.h"
#include "common/gate/import.h"
#include "common/gate/print_queue.h"
#include "common/gate/services.h"
#include "common/records/setup_block.h"

// Comes before every other stub and every gfx_ thunk. Without a shell it says so on the console.
[[nodiscard]] bool svc_bind();

// While the hook is installed, a table's keys are KEYBIT_s and nothing can be typed.
void svc_keyboard_hook();
void svc_keyboard_unhook();

void svc_beep();

// The 500 ms tick: 0 until it has passed, then the milliseconds since the last one.
void svc_tick_start();
uint32_t svc_tick_elapsed();

// One event. The _text forms also give typed characters, 32 to 126, as themselves.
int svc_poll_input(const ButtonRecord* table);
int svc_poll_input_text(const ButtonRecord* table);

// A screen has to wait for the release before it goes on with another table.
void svc_wait_release(const ButtonRecord* table);
void svc_wait_release_text(const ButtonRecord* table);
void svc_flush_input(const ButtonRecord* table);

void svc_draw_button(const ButtonRecord& record);
void svc_toggle_caps();

struct TouchPoint {
    int x;
    int y;
};
TouchPoint svc_touch_point();

// "Are you sure?" It leaves its box on the screen.
bool svc_confirm();

SetupBlock& svc_setup_block();
void svc_save_setup();
// Whether the shell's record is the site's, and not the defaults standing in for a setup file
// that couldn't be read.
bool svc_setup_is_the_sites();

int svc_module_send(uint8_t byte);  // 1, even for a byte that the driver refused
int svc_module_receive();           // or NO_BYTE
bool svc_check_module();            // whether the module is ready
void svc_select_cuffs(int code);
void svc_deflate_right();
void svc_deflate_left();

// Takes a step of the spooler as well.
PrintQueueBlock& svc_print_queue();

ProcTimerBlock& svc_proc_timer();

// For operations without a buffer, those that give a text, and those that are given one.
int svc_import_export(int operation);
int svc_import_export(int operation, ImportText& text);
int svc_import_export(int operation, std::string text);

// The loaded patient's name and ID, as the shell gives them; empty while none is loaded.
ImportHead import_loaded_head();

// Whether the loaded import is of the patient who bears this name and ID. Asked of the loaded
// name, not of the file: an IMPORT.DAT that can't be opened for a moment must make the use fail,
// not pass for a patient without import data.
bool import_loaded_is_patients(std::string_view name, std::string_view id);
