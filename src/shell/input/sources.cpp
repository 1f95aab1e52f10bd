/*
 * Matches the raw state of touch screen, keypad, remote and keyboard against a button table and
 * turns it into press, repeat and release events. Each source has its own held index and
 * countdown, which press() sets, keep_holding() uses for repeats and release() ends. The index is
 * a place in the table, so the same table has to be passed from a press to its release.
 * input_source, which the poll reads, is set and cleared along with them.
 */
#include "shell/input/sources.h"

#include "common/ui/button_drawing.h"
#include "common/ui/key_buttons.h"
#include "shell/drivers/keypad.h"
#include "shell/drivers/remote.h"
#include "shell/drivers/touch_screen.h"
#include "shell/keyboard/hook.h"

namespace {

// Polls from a press to its first repeat, and from a remote's last frame to its release.
constexpr int REPEAT_COUNTDOWN = 10;
// A record's key is matched by its low five bits; bits above them don't count in the match.
constexpr uint8_t PANEL_KEY_BITS = 0x1F;

struct Source {
    InputSource name;
    int held_index = NO_RECORD;
    int countdown = 0;

    bool holds() const { return held_index != NO_RECORD; }
};

Source touch{INPUT_SRC_TOUCH};
Source keypad{INPUT_SRC_KEYPAD};
Source remote{INPUT_SRC_REMOTE};
Source keyboard{INPUT_SRC_KEYBOARD};

// Presses the first record that matches, before the one that ends the source's search.
template <class Ends, class Matches>
int press(Source& source, const ButtonRecord* table, Ends ends, Matches matches) {
    for (int i = 0; !ends(table[i]); ++i) {
        if (!matches(table[i])) continue;
        source.held_index = i;
        source.countdown = REPEAT_COUNTDOWN;
        input_source = source.name;
        return table[i].code;
    }
    // Nothing has changed here, so a finger that is down beside the buttons is matched afresh at
    // each poll and presses the first button it slides onto.
    return EVT_NONE;
}

int press_panel_key(Source& source, const ButtonRecord* table, PanelKey key) {
    if (key == PANEL_KEY_NONE) return EVT_NONE;
    return press(
        source, table, [](const ButtonRecord& record) { return record.panel_key == PANEL_KEY_END; },
        [&](const ButtonRecord& record) { return (record.panel_key & PANEL_KEY_BITS) == key; });
}

// Ten polls after the press count 10 down to 0 and give nothing. The eleventh and those after it
// each give a repeat, since the countdown isn't set again.
int keep_holding(Source& source, const ButtonRecord* table) {
    if (source.countdown > 0) {
        --source.countdown;
        return EVT_NONE;
    }
    const ButtonRecord* record = button_at(table, source.held_index);
    return record != nullptr ? held(record->code) : EVT_NONE;
}

int release(Source& source, const ButtonRecord* table) {
    // Idle sources come through here at every poll. Without this test they would clear
    // input_source while another source holds a button.
    if (!source.holds()) return EVT_NONE;
    input_source = INPUT_SRC_NONE;
    return release_button(table, source.held_index);
}

bool contains(const Rect& box, int x, int y) {
    return x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2;
}

}  // namespace

int poll_touch(const ButtonRecord* table) {
    const TouchState& finger = touch_poll();
    if (finger.touching == 0) {
        // The button is drawn as unpressed first, while the held index can still find it.
        if (const ButtonRecord* record = button_at(table, touch.held_index)) btn_draw(*record);
        return release(touch, table);
    }
    // The finger's place no longer matters once a button is held, so sliding off it doesn't
    // release it.
    if (touch.holds()) return keep_holding(touch, table);
    const int event = press(
        touch, table, [](const ButtonRecord& record) { return record.box.x1 == -1; },
        [&](const ButtonRecord& record) {
            // A hidden record takes no touch, but the searches by panel key and by key mask don't
            // look at the kind and still find it. The box includes its edges.
            return record.kind != BTN_KIND_HIDDEN && contains(record.box, finger.x, finger.y);
        });
    if (touch.holds()) btn_draw_pressed(table[touch.held_index]);
    return event;
}

int poll_keypad(const ButtonRecord* table) {
    const PanelKey key = keypad_scan();
    if (key == PANEL_KEY_NONE) return release(keypad, table);
    return keypad.holds() ? keep_holding(keypad, table) : press_panel_key(keypad, table, key);
}

// The remote doesn't say that a key is down: it repeats the key's frame.
int poll_remote(const ButtonRecord* table) {
    const std::optional<uint8_t> index = remote_read_key();
    if (!remote.holds())
        return index ? press_panel_key(remote, table, remote_key_map[*index]) : EVT_NONE;
    // Ten polls without a frame are let pass, and the eleventh releases the button.
    if (!index) return remote.countdown-- > 0 ? EVT_NONE : release(remote, table);

    const PanelKey key = remote_key_map[*index];
    const ButtonRecord* record = button_at(table, remote.held_index);
    if (record != nullptr && key != PANEL_KEY_NONE && (record->panel_key & PANEL_KEY_BITS) == key) {
        // Every further frame of the same key refills the countdown and is a repeat at once,
        // without the delay of the other sources.
        remote.countdown = REPEAT_COUNTDOWN;
        return held(record->code);
    }
    // Another key's frame is put back, so that this poll can report the release and a later one
    // the new press.
    if (*index != REMOTE_RELEASE) remote_push_back(*index);
    return release(remote, table);
}

int poll_keyboard(const ButtonRecord* table, bool pass_text) {
    if (!kbd_hook_active()) return poll_bios_keys(table, keyboard.held_index, pass_text);
    const uint16_t mask = key_state_mask();
    if (mask == 0) return release(keyboard, table);
    if (keyboard.holds()) return keep_holding(keyboard, table);
    // Under the hook a record's key is a set of bits. With several keys down the first record in
    // the table that shares a bit with the mask wins.
    return press(
        keyboard, table, [](const ButtonRecord& record) { return record.key == 0; },
        [&](const ButtonRecord& record) { return (record.key & mask) != 0; });
}

bool any_button_held() {
    return touch.holds() || keypad.holds() || remote.holds() || keyboard.holds();
}
