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
    // The record is the site's: read from its file (the defaults where there is none), or saved
    // to it. Until then it is the built-in defaults, and nothing may archive, export or import by
    // it.
    bool from_site = false;
    // What start-up does by the site's record has been done by it: the ports, the contrast and
    // the import steps. A record that first reads later is taken up then.
    bool taken_up = false;
};

inline Settings settings;

// False when the file couldn't be read; the record then stays as it was.
bool settings_load();

// Whether archiving, export and import may go by the record. A path in it that isn't a
// directory's still refuses what would use it.
bool settings_are_the_sites();

// False when the file couldn't be written; the console has said so.
bool settings_save();
