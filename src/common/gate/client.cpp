/*
 * Turns plain function calls into calls through one far entry, which the shell leaves in an
 * interrupt vector. svc_bind fetches that entry and must succeed before anything else here runs,
 * since the other stubs call it unchecked. Each stub puts its service code in BX, and answers come
 * back in the registers, as a number or as a pointer to a block in the shell's data.
 */
#include "common/gate/client.h"

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/registers.h"

namespace {

FarEntry gate = nullptr;
const TouchState* touch_state = nullptr;

// The gate writes its answers into this by-value copy, which is then returned.
Registers call(Service service, Registers registers = {}) {
    registers.bx = service;
    gate(registers);
    return registers;
}

// Narrowing AX to 16 signed bits keeps negative answers: 0xFFFF comes back as -1. An operation of
// -11 travels in DX as 0xFFF5.
int16_t call_with(Service service, const void* pointer, int operation = 0) {
    return call(service,
                {.dx = static_cast<uint16_t>(operation), .pointer = const_cast<void*>(pointer)})
        .ax;
}

template <class Block>
Block& block(Service service) {
    return *static_cast<Block*>(call(service).pointer);
}

}  // namespace

bool svc_bind() {
    // The cached pointer belongs to the gate it came from, so a new bind drops it.
    touch_state = nullptr;
    gate = reinterpret_cast<FarEntry>(low_memory().vectors[GATE_VECTOR]);
    if (gate == nullptr) {
        console_write("This program runs only under STATION.\n");
        return false;
    }
    gfx_table = block<const GraphicsTable>(SVC_GRAPHICS_TABLE);
    return true;
}

void svc_keyboard_hook() {
    call(SVC_KEYBOARD_HOOK);
}
void svc_keyboard_unhook() {
    call(SVC_KEYBOARD_UNHOOK);
}
void svc_beep() {
    call(SVC_BEEP);
}
void svc_tick_start() {
    call(SVC_TICK_START);
}

uint32_t svc_tick_elapsed() {
    const Registers result = call(SVC_TICK_ELAPSED);
    // DX holds the high word, so DX 1 and AX 5 give 65541.
    return uint32_t{result.dx} << 16 | result.ax;
}

int svc_poll_input(const ButtonRecord* table) {
    return call_with(SVC_POLL_INPUT, table);
}
int svc_poll_input_text(const ButtonRecord* table) {
    return call_with(SVC_POLL_INPUT_TEXT, table);
}
void svc_wait_release(const ButtonRecord* table) {
    call_with(SVC_WAIT_RELEASE, table);
}
void svc_wait_release_text(const ButtonRecord* table) {
    call_with(SVC_WAIT_RELEASE_TEXT, table);
}
void svc_flush_input(const ButtonRecord* table) {
    call_with(SVC_FLUSH_INPUT, table);
}
void svc_draw_button(const ButtonRecord& record) {
    call_with(SVC_DRAW_BUTTON, &record);
}
void svc_toggle_caps() {
    call(SVC_TOGGLE_CAPS);
}

TouchPoint svc_touch_point() {
    // Only the address is cached; the coordinates are read afresh at each call.
    if (touch_state == nullptr) touch_state = &block<const TouchState>(SVC_TOUCH_STATE);
    return {touch_state->x, touch_state->y};
}

bool svc_confirm() {
    return call(SVC_CONFIRM).ax != 0;
}
SetupBlock& svc_setup_block() {
    return block<SetupBlock>(SVC_SETUP_BLOCK);
}
void svc_save_setup() {
    call(SVC_SAVE_SETUP);
}
bool svc_setup_is_the_sites() {
    return call(SVC_SETUP_BLOCK).cx != 0;
}
int svc_module_send(uint8_t byte) {
    return call(SVC_MODULE_SEND, {.cx = byte}).ax;
}
int svc_module_receive() {
    return static_cast<int16_t>(call(SVC_MODULE_RECEIVE).ax);
}
bool svc_check_module() {
    return call(SVC_CHECK_MODULE).ax == 0;
}
void svc_select_cuffs(int code) {
    call(SVC_SELECT_CUFFS, {.cx = static_cast<uint16_t>(code)});
}
void svc_deflate_right() {
    call(SVC_DEFLATE_RIGHT);
}
void svc_deflate_left() {
    call(SVC_DEFLATE_LEFT);
}
PrintQueueBlock& svc_print_queue() {
    return block<PrintQueueBlock>(SVC_PRINT_QUEUE);
}
ProcTimerBlock& svc_proc_timer() {
    return block<ProcTimerBlock>(SVC_PROC_TIMER);
}
int svc_import_export(int operation) {
    return call_with(SVC_IMPORT_EXPORT, nullptr, operation);
}

int svc_import_export(int operation, ImportText& text) {
    return call_with(SVC_IMPORT_EXPORT, text.data(), operation);
}

// By value, so the gate gets a writable buffer and the caller's string stays untouched.
int svc_import_export(int operation, std::string text) {
    return call_with(SVC_IMPORT_EXPORT, text.data(), operation);
}

ImportHead import_loaded_head() {
    ImportText name{};
    ImportText id{};
    // Both or neither: if the name fails, the ID isn't asked for and the head stays empty. A text
    // of length 0 still counts as given.
    const bool given = import_gave_text(svc_import_export(IMPX_GET_NAME, name)) &&
                       import_gave_text(svc_import_export(IMPX_GET_ID, id));
    return given ? ImportHead{name.data(), id.data()} : ImportHead{};
}

bool import_loaded_is_patients(std::string_view name, std::string_view id) {
    return import_is_patients(import_loaded_head(), name, id);
}
