/*
 * Sends text both to standard output and to the emulated screen, and takes keys from the keyboard
 * buffer.
 */
#include "platform/console.h"

#include <cstdio>

#include "platform/host/keyboard.h"
#include "platform/host/machine.h"
#include "platform/host/video.h"

void console_write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    for (const char character : text) video_teletype(character);
}

bool console_key_waiting() {
    machine_poll();
    return !keyboard_buffer_empty();
}

uint16_t console_read_key() {
    while (!console_key_waiting()) {
    }
    machine_note_work();
    const uint8_t character = keyboard_buffer_take();
    // A key without a character takes two bytes, a zero and its scan code: F1, scan code 0x3B,
    // returns 0x3B00.
    return character != 0 ? character : keyboard_buffer_take() << 8;
}
