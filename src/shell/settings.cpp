/*
 * Moves the setup record between its file and the shell, keeping the working contrast and touch
 * values in step.
 */
#include "shell/settings.h"

bool settings_load() {
    SetupBlock& setup = settings.setup;
    const bool read = setup_block_load(setup) != SetupFile::unreadable;
    // Once the record is the site's, a later failed read doesn't undo that, because the record in
    // memory stays.
    settings.from_site = read || settings.from_site;
    settings.lcd_contrast_level = setup.lcd_contrast;
    settings.touch_transform = {setup.touch_x_offset, setup.touch_x_scale, setup.touch_y_offset,
                                setup.touch_y_scale};
    return read;
}

bool settings_save() {
    settings.setup.lcd_contrast = settings.lcd_contrast_level;
    const bool saved = setup_block_save(settings.setup);
    settings.from_site = saved || settings.from_site;
    return saved;
}

bool settings_are_the_sites() {
    return settings.from_site;
}
