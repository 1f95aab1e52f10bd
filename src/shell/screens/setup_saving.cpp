#include "shell/screens/setup_saving.h"

#include "shell/screens/confirm.h"
#include "shell/settings.h"

namespace {

// A calibration saves through the gate while its own screen is up, so the message waits until
// the shell's menu is back.
bool save_failed = false;

}  // namespace

void setup_save_asked() {
    if (!settings_save()) save_failed = true;
}

bool setup_save_failure_shown() {
    if (!save_failed) return false;
    save_failed = false;
    shell_show_message(SETUP_SAVE_ERROR);
    return true;
}
