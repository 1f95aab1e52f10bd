// The shell's setup record, and the working values that are kept beside it.
#pragma once

#include "common/records/setup_block.h"

struct TouchTransform {
    int16_t x_offset = 0;
    int16_t x_scale = 0;
    int16_t y_offset = 0;
    int16_t y_scale = 0;
};

struct Settings {
    SetupBlock setup;
    int16_t lcd_contrast_level = 0;  // goes into the record with each save
    TouchTransform touch_transform;  // follows the record only with each load
};

inline Settings settings;

void settings_load();
void settings_save();
