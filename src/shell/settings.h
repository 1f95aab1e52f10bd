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
    // The record is the site's: read from its file, or the defaults where there is none. Until
    // then it is the built-in defaults, and nothing may archive, export or import by it.
    bool from_site = false;
};

inline Settings settings;

// A record that couldn't be read stays as it was.
void settings_load();
void settings_save();
