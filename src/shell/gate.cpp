/*
 * Lets children call the shell through an interrupt vector: BX holds the service code, the other
 * registers carry arguments and answers. shell_service_gate passes them to serve, which picks the
 * routine, and then copies AX into BX. Answers given as a pointer lead to the shell's own live
 * data, so what a child writes there changes the shell's state. shell_install_gate keeps the
 * former vector for shell_remove_gate to put back.
 */
#include "shell/gate.h"

#include <cstddef>

#include "common/gate/graphics_table.h"
#include "common/gate/services.h"
#include "common/link/commands.h"
#include "common/ui/button_drawing.h"
#include "platform/bios.h"
#include "platform/registers.h"
#include "shell/drivers/digital_io.h"
#include "shell/drivers/firmware_check.h"
#include "shell/drivers/module_port.h"
#include "shell/drivers/spooler.h"
#include "shell/drivers/touch_screen.h"
#include "shell/host_bridge.h"
#include "shell/import_context.h"
#include "shell/input/poll.h"
#include "shell/keyboard/hook.h"
#include "shell/screens/confirm.h"
#include "shell/screens/setup_saving.h"
#include "shell/settings.h"
#include "shell/timers/procedure_timer.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr uint32_t SERVICE_TICK_MS = 500;

// What SVC_BEEP and SVC_MODULE_SEND answer: a byte the driver refused has been reported already.
constexpr uint16_t DONE = 1;

InterruptHandler saved_vector = nullptr;

void return_long(Registers& registers, uint32_t value) {
    // The value is split over DX:AX: 0x00012345 gives AX 0x2345 and DX 1.
    registers.ax = value & 0xFFFF;
    registers.dx = value >> 16;
}

void return_touch_state(Registers& registers) {
    registers.pointer = &touch_state();
    // The offsets tell the child where the raw coordinates lie within the block.
    registers.cx = offsetof(TouchState, raw_x);
    registers.dx = offsetof(TouchState, raw_y);
}

// A code that is no service does nothing. Every service leaves BX equal to AX.
void serve(Registers& r) {
    // Only meaningful for the services that take buttons; others use the same pointer as text or
    // overwrite it with their answer.
    const auto* table = static_cast<const ButtonRecord*>(r.pointer);
    switch (r.bx) {
    case SVC_KEYBOARD_HOOK: shell_keyboard_hook(); break;
    case SVC_KEYBOARD_UNHOOK: shell_keyboard_unhook(); break;
    case SVC_BEEP:
        shell_tone();
        r.ax = DONE;
        break;
    // The firmware check runs its time-outs on this timer too, so an SVC_CHECK_MODULE that queries
    // the module ends the periodic tick.
    case SVC_TICK_START: tmr_start(TMR_SERVICE, SERVICE_TICK_MS, TMR_PERIODIC); break;
    case SVC_TICK_ELAPSED: return_long(r, tmr_elapsed(TMR_SERVICE)); break;
    case SVC_POLL_INPUT: r.ax = shell_poll_input(table); break;
    case SVC_WAIT_RELEASE: r.ax = shell_wait_release(table); break;
    // AX isn't set here, so the child gets its own AX back in both AX and BX.
    case SVC_DRAW_BUTTON: btn_draw(*table); break;
    case SVC_POLL_INPUT_TEXT: r.ax = shell_poll_input_text(table); break;
    case SVC_WAIT_RELEASE_TEXT: r.ax = shell_wait_release_text(table); break;
    case SVC_TOUCH_STATE: return_touch_state(r); break;
    case SVC_SETUP_BLOCK:
        r.pointer = &settings.setup;
        // CX says whether the block holds the site's own settings.
        r.cx = settings_are_the_sites() ? 1 : 0;
        break;
    case SVC_SAVE_SETUP: setup_save_asked(); break;
    case SVC_MODULE_SEND:
        // Only the low byte of CX is sent: 0x0141 goes out as 0x41.
        shell_module_send(r.cx);
        r.ax = DONE;
        break;
    // A received byte is 0 to 255; NO_BYTE arrives as its low 16 bits.
    case SVC_MODULE_RECEIVE: r.ax = shell_module_receive(); break;
    case SVC_GRAPHICS_TABLE: r.pointer = &gfx_table; break;
    case SVC_CONFIRM: r.ax = shell_confirm() ? 1 : 0; break;
    case SVC_PRINT_QUEUE:
        // Each request also moves the spooler on by one step, so printing advances while a child
        // watches the queue.
        spool_step();
        r.pointer = &print_queue();
        break;
    case SVC_SELECT_CUFFS: shell_select_cuffs(r.cx); break;
    // Zero means ready here, the reverse of SVC_CONFIRM, where 1 means yes.
    case SVC_CHECK_MODULE: r.ax = shell_check_module() ? 0 : 1; break;
    case SVC_IMPORT_EXPORT:
        // The cast restores the sign of the operation, so 0xFFFF in DX arrives as -1.
        r.ax = shell_import_export(static_cast<int16_t>(r.dx), static_cast<char*>(r.pointer));
        break;
    case SVC_PROC_TIMER: r.pointer = &shell_proc_timer(); break;
    case SVC_TOGGLE_CAPS: shell_toggle_caps(); break;
    case SVC_FLUSH_INPUT: shell_flush_input(table); break;
    case SVC_DEFLATE_RIGHT: shell_module_send(LINK_CMD_R_DEFLATE_MANUAL); break;
    case SVC_DEFLATE_LEFT: shell_module_send(LINK_CMD_L_DEFLATE_MANUAL); break;
    default: break;
    }
}

void shell_service_gate(Registers& registers) {
    serve(registers);
    registers.bx = registers.ax;
}

}  // namespace

void shell_install_gate() {
    saved_vector = low_memory().vectors[GATE_VECTOR];
    // The vector's type has no parameters, so a caller must cast it back to a function taking
    // Registers before calling.
    low_memory().vectors[GATE_VECTOR] = reinterpret_cast<InterruptHandler>(shell_service_gate);
}

void shell_remove_gate() {
    low_memory().vectors[GATE_VECTOR] = saved_vector;
}
