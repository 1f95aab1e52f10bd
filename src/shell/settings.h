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
    // What start-up does by the site's record has been done by it: the ports, the contrast and
    // the import steps. A record that first reads later is taken up then.
    bool taken_up = false;
};

inline Settings settings;

// A record that couldn't be read, or can't be the site's, stays as it was.
void settings_load();

// Whether archiving, export and import may go by the record: it is the site's, and System Data
// hasn't since made it one that can't be (an archive path without its backslash, say).
bool settings_are_the_sites();
void settings_save();
