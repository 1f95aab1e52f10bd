#include "sample/installation.h"

#include <numeric>

#include "common/records/paths.h"
#include "platform/files.h"
#include "platform/host/drives.h"
#include "sample/logo.h"

namespace {

constexpr uint8_t FIRMWARE_VERSION = 5;

bool install(std::string_view path, std::span<const uint8_t> content) {
    return File::create(path).write(content);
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
    for (FirmwareBlock& block : image.blocks) std::iota(block.begin(), block.end(), first++);
    return image;
}

bool install_bare_station(const std::string& folder) {
    drive_mount('C', folder);
    for (const char* directory :
         {"ARCHIVE", "DATA", "GRAPHIC", "PROGRAMS", "STUDIES", "STUDIES\\DIAGS", "TEMP"}) {
        if (!drive_make_directory(directory)) return false;
    }
    return install(SETUP_PATH, bytes_of(sample_setup())) &&
           install(FIRMWARE_PATH, bytes_of(sample_firmware())) && install(LOGO_PATH, logo_image());
}

bool install_sample(const std::string& folder) {
    return install_bare_station(folder);
}
