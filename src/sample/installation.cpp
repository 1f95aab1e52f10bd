/*
 * Writes the files of a new drive C. install_bare_station mounts the folder as the drive and makes
 * the directories, so it has to come before anything else that is installed; install_sample then
 * adds protocols, menu, pictures, an alignment protocol and an archive index. Every step reports
 * failure as false, and files already written stay in place.
 */
#include "sample/installation.h"

#include <numeric>

#include "common/records/archive_index.h"
#include "common/records/graphic_image.h"
#include "common/records/menu_tree.h"
#include "common/records/paths.h"
#include "platform/files.h"
#include "platform/host/drives.h"
#include "sample/logo.h"
#include "sample/menu_builder.h"
#include "sample/pictures.h"
#include "sample/studies/studies.h"

namespace {

constexpr uint8_t FIRMWARE_VERSION = 5;

bool install(std::string_view path, std::span<const uint8_t> content) {
    return File::create(path).write(content);
}

// The protocols are numbered in the order of the menu.
bool install_studies() {
    int number = 0;
    bool written = true;
    // Writes the protocol's file as a side effect of building its menu entry, so that both carry
    // the same number.
    const auto study = [&](const char* caption, const ProtocolBuilder& protocol) {
        // install stands before && so that the remaining protocols are still written after one has
        // failed. The other way round, they would be skipped.
        written = install(protocol_path(++number), protocol.bytes()) && written;
        return study_entry(caption, number);
    };
    // The elements of a braced list are evaluated from left to right, which is what makes the
    // numbers follow the menu: the arterial studies get 1 to 4, the hand 5 and 6, the venous one
    // 7.
    const MenuNode menu = submenu(
        "Studies",
        {submenu("Arterial", {study("Ankle-brachial index", ankle_brachial_study()),
                              study("Toe pressure and digit PPG", toe_pressure_study()),
                              study("Pulse volume, right leg", leg_volume_study(SIDE_RIGHT)),
                              study("Pulse volume, left leg", leg_volume_study(SIDE_LEFT))}),
         submenu("Hand", {study("Finger PPG, right hand", finger_ppg_study(SIDE_RIGHT)),
                          study("Finger PPG, left hand", finger_ppg_study(SIDE_LEFT))}),
         submenu("Venous", {study("Venous refill time", venous_refill_study())})});
    // The menu is written only when every protocol was, so it never offers a study whose file
    // failed.
    return written && install(MENU_TREE_PATH, menu_file_bytes(menu));
}

bool install_pictures() {
    return install(GRAPHIC_DIR + std::string(LEG_PICTURE), leg_picture()) &&
           install(GRAPHIC_DIR + std::string(HEADER_LOGO_NAME), header_logo_picture());
}

}  // namespace

SetupBlock sample_setup() {
    SetupBlock setup;
    setup.touch_x_scale = setup.touch_y_scale = TOUCH_SCALE_UNIT;
    setup.printout_in = 1;
    setup.start_menu = START_MENU_EXIT;
    return setup;
}

// The simulated module only checks the blocks' CRCs. A real module needs its maker's image.
FirmwareImage sample_firmware() {
    FirmwareImage image{FIRMWARE_VERSION};
    uint8_t first = 0;
    // Block n counts up from n, byte by byte, and wraps after 255. Neighbouring blocks thus
    // differ: block 3 begins 3, 4, 5.
    for (FirmwareBlock& block : image.blocks) std::iota(block.begin(), block.end(), first++);
    return image;
}

bool install_bare_station(const std::string& folder) {
    drive_mount('C', folder);
    // STUDIES has to come before the directory inside it.
    for (const char* directory :
         {"ARCHIVE", "DATA", "GRAPHIC", "PROGRAMS", "STUDIES", "STUDIES\\DIAGS", "TEMP"}) {
        if (!drive_make_directory(directory)) return false;
    }
    return install(SETUP_PATH, bytes_of(sample_setup())) &&
           install(FIRMWARE_PATH, bytes_of(sample_firmware())) && install(LOGO_PATH, logo_image());
}

bool install_sample(const std::string& folder) {
    // Zero bytes for the full number of records, so the index has its final size from the start.
    // The parentheses matter: braces would make a list of one element.
    const std::vector<uint8_t> empty_index(ARCHIVE_INDEX_RECORDS * ARCHIVE_RECORD_SIZE);
    return install_bare_station(folder) && install_studies() && install_pictures() &&
           install(DIAGS_DIR + "FREQTUNE.sty", doppler_alignment().bytes()) &&
           install(ARCHIVE_INDEX_PATH, empty_index);
}
