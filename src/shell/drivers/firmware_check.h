// Asking the module for its firmware version, and downloading the image when the module's is older.
// It goes step by step, so that the main screen stays responsive.
#pragma once

enum FirmwareState {
    FW_STATE_DRAIN,
    FW_STATE_QUERY,
    FW_STATE_WAIT_QUIET,  // the answer was another byte: is the module still streaming?
    FW_STATE_REQUERY,
    FW_STATE_COMPARE,
    FW_STATE_LOAD,
    FW_STATE_WAIT_READY,
    FW_STATE_SEND_BLOCKS,
    FW_STATE_END,
    FW_STATE_OK,
};

// Why the image can't be used; null once it is loaded.
const char* fw_load_image();

FirmwareState fw_state();
inline bool module_ready() {
    return fw_state() == FW_STATE_OK;
}

void fw_check_step();

// Checks the version again, without downloading. Returns whether the module is ready.
bool shell_check_module();
