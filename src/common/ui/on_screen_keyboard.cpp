/*
 * Runs the shared line editor with one set of key codes and with the gate's polling and caps
 * routines as its input. The table from osk_buttons yields either an editing code, which OSK_KEYS
 * ties to an action, or EDIT_EXIT or EDIT_NEXT, which are endings. A caller may bring another
 * table, provided that it uses the same codes.
 */
#include "common/ui/on_screen_keyboard.h"

#include "common/gate/client.h"
#include "common/ui/character_keys.h"

namespace {

constexpr EditKeys OSK_KEYS = {OSK_KEY_RIGHT, OSK_KEY_LEFT,      OSK_KEY_INSERT,
                               OSK_KEY_CAPS,  OSK_KEY_BACKSPACE, OSK_KEY_DELETE,
                               OSK_KEY_CLEAR, OSK_KEY_HOME,      OSK_KEY_END};
constexpr EditInput THROUGH_THE_GATE = {svc_poll_input_text, svc_toggle_caps};

}  // namespace

const ButtonRecord* osk_buttons() {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and callers share one table.
    static const std::vector<ButtonRecord> table = with_character_keys({
        button("INSERT", {0, 430, 119, 479}, KEY_INS, OSK_KEY_INSERT),
        button("CAPS", {130, 430, 249, 479}, KEY_UNREACHABLE, OSK_KEY_CAPS),
        button("DELETE", {260, 430, 379, 479}, KEY_DEL, OSK_KEY_DELETE),
        button(ARROW_LEFT, {0, 370, 119, 419}, KEY_LEFT, OSK_KEY_LEFT),
        button(ARROW_RIGHT, {130, 370, 249, 419}, KEY_RIGHT, OSK_KEY_RIGHT),
        button(ARROW_LEFT "BACK", {260, 370, 379, 419}, KEY_BACKSPACE, OSK_KEY_BACKSPACE),
        button("CLEAR", {520, 310, 639, 359}, KEY_UNREACHABLE, OSK_KEY_CLEAR),
        button("CANCEL", {520, 370, 639, 419}, KEY_ESC, EDIT_EXIT, PANEL_KEY_EXIT),
        button("OK", {520, 430, 639, 479}, KEY_ENTER, EDIT_NEXT, PANEL_KEY_CAP),
        hidden_button("HOME", {520, 430, 639, 479}, KEY_HOME, OSK_KEY_HOME),
        hidden_button("END", {520, 430, 639, 479}, KEY_END, OSK_KEY_END),
    });
    return table.data();
}

EditEnding edit_osk_run_line(LineEditor& editor, const ButtonRecord* table) {
    return edit_run_line(editor, table, OSK_KEYS, THROUGH_THE_GATE);
}

EditEnding osk_patient_run(LineEditor& editor, const ButtonRecord* table) {
    EditKeys keys = OSK_KEYS;
    keys.backspace_repeats = true;
    // Forgets which caps state was last drawn; otherwise a screen drawn anew could be left without
    // its indicator.
    editor.caps_shown.reset();
    return edit_run_line(editor, table, keys, THROUGH_THE_GATE);
}
