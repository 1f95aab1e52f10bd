/*
 * Drives the cuff selector and the LCD contrast over one output port, and reads the answers and
 * keys from an input port. Both users share `dio_out_shadow`, the port's last resting value, so
 * that a write for one leaves the other's lines as they were.
 */
#include "shell/drivers/digital_io.h"

#include "common/link/panel.h"
#include "platform/clock.h"
#include "platform/ports.h"
#include "shell/settings.h"

namespace {

constexpr uint8_t LCD_STEP = 0x04;
constexpr uint8_t LCD_RESET = 0x08;
constexpr int LCD_CONTRAST_LIMIT = 15;
constexpr int LCD_STEPS = 64;

constexpr int SELECTOR_TRIES = 3;
constexpr int SELECTOR_IDLE_READS = 13;
constexpr int CUFF_CODE_BITS = 6;

// The contrast lines are high while idle.
uint8_t dio_out_shadow = LCD_STEP | LCD_RESET;

void dio_write_out(uint8_t value) {
    port_out(settings.setup.dio_out_port, value);
}

// Data and clock rise together and fall together, so a bit takes about 2 ms.
void selector_pulse(bool bit) {
    dio_select(DIO_SELECTOR_CLOCK | (bit ? DIO_SELECTOR_DATA : 0));
    delay_ms(1);
    dio_select(0);
    delay_ms(1);
}

// A selector in the middle of a frame is clocked to its end.
bool selector_becomes_idle() {
    for (int read = 0; read < SELECTOR_IDLE_READS; ++read) {
        const uint8_t answer = dio_read_in();
        if (answer == DIO_NO_KEY || answer == 0) return true;
        selector_pulse(false);
    }
    return false;
}

// The selector answers each bit with its index, so a lost pulse shows at once.
bool selector_takes(int frame) {
    for (int bit = 1; bit <= CUFF_SELECTOR_BITS; ++bit, frame >>= 1) {
        selector_pulse((frame & 1) != 0);
        // The remainder turns the last bit's index into 0, which selector_becomes_idle also takes
        // as idle.
        if (dio_read_in() != bit % CUFF_SELECTOR_BITS) return false;
    }
    return true;
}

void lcd_pulse(uint8_t line) {
    // The line goes low in this write only; the shadow keeps it high, and the second write
    // restores it.
    dio_write_out(dio_out_shadow & ~line);
    delay_ms(1);
    dio_write_out(dio_out_shadow);
    delay_ms(1);
}

}  // namespace

uint8_t dio_read_in() {
    const uint8_t value = port_in(settings.setup.dio_in_port);
    return settings.setup.dio_type == DIO_TYPE_PORT ? value & 0x0F
                                                    : (value ^ DIO_LPT_INVERTED_BIT) >> 4;
}

void dio_select(uint8_t bits) {
    // `bits` isn't masked, so it must lie within DIO_SELECT_BITS.
    dio_out_shadow = (dio_out_shadow & ~DIO_SELECT_BITS) | bits;
    dio_write_out(dio_out_shadow);
}

void shell_select_cuffs(int code) {
    if (settings.setup.auto_cuff_select == 0) return;
    code &= (1 << CUFF_CODE_BITS) - 1;
    for (int attempt = 0; attempt < SELECTOR_TRIES && selector_becomes_idle(); ++attempt) {
        // The code is sent twice in one frame, lowest bit first: code 5 gives 5 << 6 | 5 = 325. A
        // wrong answer starts the whole frame again, and after three tries the function gives up
        // without telling the caller.
        if (selector_takes(code << CUFF_CODE_BITS | code)) return;
    }
}

void lcd_contrast_send(int level) {
    // Steps only go one way and count from the reset, so a negative level goes nearly all the way
    // round: 3 takes 3 steps, -3 takes 61.
    const int steps =
        (std::clamp(level, -LCD_CONTRAST_LIMIT, LCD_CONTRAST_LIMIT) + LCD_STEPS) % LCD_STEPS;
    lcd_pulse(LCD_RESET);
    for (int step = 0; step < steps; ++step) lcd_pulse(LCD_STEP);
}

void lcd_contrast_up() {
    // At the limit the level stays, but it is still sent again.
    if (settings.lcd_contrast_level < LCD_CONTRAST_LIMIT) ++settings.lcd_contrast_level;
    lcd_contrast_send(settings.lcd_contrast_level);
}

void lcd_contrast_down() {
    if (settings.lcd_contrast_level > -LCD_CONTRAST_LIMIT) --settings.lcd_contrast_level;
    lcd_contrast_send(settings.lcd_contrast_level);
}
