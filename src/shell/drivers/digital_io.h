// The digital I/O lines, and two of the three things on them: the cuff selector and LCD contrast.
#pragma once

#include <cstdint>

// The four input lines.
uint8_t dio_read_in();

// Sets the two output lines that pick a bank of keys or clock the cuff selector.
void dio_select(uint8_t bits);

// Does nothing on a station without an automatic cuff selector.
void shell_select_cuffs(int code);

void lcd_contrast_send(int level);
void lcd_contrast_up();
void lcd_contrast_down();
