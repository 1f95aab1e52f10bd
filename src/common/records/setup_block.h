// The station's one configuration record, and its file.
#pragma once

#include "common/records/fields.h"

constexpr std::string_view SETUP_PATH = "c:\\studies\\setup.hdw";
constexpr size_t SETUP_BLOCK_SIZE = 856;

enum ImportCode : uint8_t {
    IMPORT_CLEAR_AT_START = 0x01,
    IMPORT_CLEAR_BEFORE_RUN = 0x02,
    IMPORT_RUNS_BY_ITSELF = 0x04,
    IMPORT_GOES_ON_TO_STUDIES = 0x08,
    IMPORT_WINDOW_MODE = 0x80,
};

enum ExportCode : uint8_t {
    EXPORT_CLEAR_BEFORE_RUN = 0x01,
    EXPORT_CLEAR_AT_END = 0x04,
    EXPORT_WINDOW_MODE = 0x80,
};

// The bottom row of the main screen.
enum StartMenu : int8_t {
    START_MENU_CONTRAST = 0,
    START_MENU_PLAIN = 1,
    START_MENU_EXIT = 2,
    START_MENU_WINDOWS = 3,
    START_MENU_SHUTDOWN = 4,
};

constexpr int8_t DIO_TYPE_PORT = 0;
constexpr int TOUCH_SCALE_UNIT = 10000;

// A default-constructed record is the built-in default image.
struct SetupBlock {
    I16 lcd_contrast;
    I16 touch_x_offset;
    I16 touch_x_scale;
    I16 touch_y_offset;
    I16 touch_y_scale;
    I16 touch_spare;
    uint8_t right_bp_offset = 0x80;
    uint8_t right_bp_span = 0x80;
    uint8_t left_bp_offset = 0x80;
    uint8_t left_bp_span = 0x80;
    Text<64> print_control = "C:\\DESKJET\\DJCP";
    Text<2> data_entry = "1";
    U16 vascular_port = 0x3f8;
    int8_t vascular_irq = 4;
    int8_t dio_type = 1;
    U16 dio_out_port = 0x278;
    U16 dio_in_port = 0x279;
    U16 touch_port = 0x3e8;
    int8_t touch_irq = 5;
    int8_t touch_type = 0;
    int8_t view_printout = 0;
    int8_t printout_in = 0;
    U16 ir_remote_port = 0x2f8;
    int8_t ir_remote_irq = 3;
    int8_t ir_remote_enabled = 0;
    int8_t auto_cuff_select = 0;
    Text<31> initial_run;
    Text<31> archive_path_1 = "C:\\ARCHIVE\\";
    Text<4> archive_ext_1;
    Text<31> archive_path_2;
    Text<4> archive_ext_2 = "QVR";
    int8_t start_menu = START_MENU_CONTRAST;
    int8_t vascular_module_present = 1;
    uint8_t export_code_1 = 0;
    Text<64> exp_control_1;
    Text<31> legacy_export_path_1;
    int8_t inflate_delay = 20;
    int8_t deflate_delay = 20;
    int8_t caps_lock = 0;
    Text<64> shut_down_run;
    int8_t spectral_module_present = 0;
    Text<64> export_path_1;
    int8_t spectral_mute_switch = 1;
    Text<64> patient_import_control;
    Text<64> patient_import_path;
    Text<7> patient_import_button = "IMPORT";
    uint8_t patient_import_code = 0;
    Text<21> patient_import_text = "Other Text";
    Text<7> export_button = "Export";
    Text<16> export_name_1;
    Text<16> export_name_2;
    uint8_t export_code_2 = 0;
    Text<64> exp_control_2;
    Text<64> export_path_2;
    Text<2> button_color = "0";
    Text<64> data_dir;  // set at run time, never taken from the file
    Unused<32> reserved{};

    bool touch_is_dynapro() const { return (touch_type & 3) == 0; }
};
static_assert(sizeof(SetupBlock) == SETUP_BLOCK_SIZE);
PIN_OFFSET(SetupBlock, vascular_port, 82);
PIN_OFFSET(SetupBlock, archive_path_1, 132);
PIN_OFFSET(SetupBlock, legacy_export_path_1, 269);
PIN_OFFSET(SetupBlock, export_path_1, 368);
PIN_OFFSET(SetupBlock, patient_import_code, 568);
PIN_OFFSET(SetupBlock, data_dir, 760);

// A file's name is put straight after a configured directory, so one without its closing
// backslash names files beside the directory, and an empty one names them wherever the program
// stands.
bool setup_names_directory(std::string_view path);

// What a screen says when such a path refuses what would use it, the field named as System Data
// names it: "Archive Path 1 must end in \."
std::string setup_path_refusal(std::string_view field);

// Whether patient import is set up: an import program, and a directory for its files. Without
// its closing backslash the path would name files beside the import directory, where the import
// program doesn't write them.
bool setup_imports(const SetupBlock& setup);

// `unreadable`: the file is there and fails to read, or holds nothing but zeros, as a save cut
// short by a power failure can leave it: nothing in it is the site's.
enum class SetupFile : uint8_t { whole, completed, unreadable };

// Reads the file, and completes a short or missing one from the defaults. `data_dir` stays.
// A file that is unreadable leaves the record as it was.
SetupFile setup_block_read(SetupBlock& setup);

// setup_block_read, tried again when it fails, and a completed record is saved at once. A file
// that is there and can't be read is never written over by the load.
SetupFile setup_block_load(SetupBlock& setup);

// Replaces the file whole; false, and said on the console, when it couldn't. A file that the last
// load couldn't read is first kept beside it, as the first free one of SETUP.1 to SETUP.99: its
// bytes may hold the site's settings that nobody could read.
bool setup_block_save(const SetupBlock& setup);

// What a failed save says.
constexpr std::string_view SETUP_SAVE_ERROR = "Error saving c:\\studies\\setup.hdw.";
