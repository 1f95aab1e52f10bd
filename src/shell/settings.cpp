#include "shell/settings.h"

void settings_load() {
    SetupBlock& setup = settings.setup;
    const SetupFile found = setup_block_load(setup);
    settings.from_site =
        found == SetupFile::whole || found == SetupFile::completed || settings.from_site;
    settings.lcd_contrast_level = setup.lcd_contrast;
    settings.touch_transform = {setup.touch_x_offset, setup.touch_x_scale, setup.touch_y_offset,
                                setup.touch_y_scale};
}

void settings_save() {
    settings.setup.lcd_contrast = settings.lcd_contrast_level;
    setup_block_save(settings.setup);
}

bool settings_are_the_sites() {
    return settings.from_site && setup_block_is_sound(settings.setup);
}
