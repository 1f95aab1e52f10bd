/*
 * Checks the module's version and downloads the image as a state machine. Each fw_check_step runs
 * the handler that the current state selects and stores the state it returns; the handlers share
 * the fw record, the module line and the time-out timer. The usual path queries and compares, then
 * ends in FW_STATE_OK or loads, serves the blocks the module requests, and queries again.
 * shell_check_module runs the same steps in a bounded loop that stops ahead of a load.
 */
#include "shell/drivers/firmware_check.h"

#include "common/gate/services.h"
#include "common/link/commands.h"
#include "common/link/firmware.h"
#include "common/ui/text_8x14.h"
#include "platform/files.h"
#include "shell/drivers/module_port.h"
#include "shell/settings.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr uint32_t DRAIN_MS = 1000;
constexpr uint32_t ANSWER_MS = 200;
constexpr uint32_t READY_MS = 2000;
constexpr uint32_t END_MS = 10;
constexpr int BYTES_OF_A_STREAM = 5;
constexpr int RECHECK_STEPS = 10;
constexpr int BLOCK_NUMBER_COLUMN = 78;

struct FirmwareCheck {
    FirmwareState state = FW_STATE_DRAIN;
    FirmwareImage image;
    bool image_loaded = false;
    // The byte last taken for the module's version; requery believes it once it has come a second
    // time.
    int module_version = 0;
};

FirmwareCheck fw;

void start_time_out(uint32_t milliseconds) {
    tmr_start(TMR_SERVICE, milliseconds, TMR_ONE_SHOT);
}

bool timed_out() {
    return tmr_elapsed(TMR_SERVICE) != 0;
}

// The next byte that comes before the time-out.
int await_byte() {
    // The caller starts the time-out. It isn't restarted for each byte, so successive calls share
    // one period.
    while (!timed_out()) {
        if (const int byte = shell_module_receive(); byte != NO_BYTE) return byte;
    }
    return NO_BYTE;
}

void link_drain_input() {
    while (shell_module_receive() != NO_BYTE) {
    }
}

// Sends the number, the data, then the CRC with its high byte first; the CRC covers the number
// too. The number indexes the blocks unchecked, so callers must keep it below LINK_FW_BLOCKS.
void fw_send_block(uint8_t number) {
    const FirmwareBlock& block = fw.image.blocks[number];
    const uint16_t crc = fw_crc16(number, block);
    shell_module_send(number);
    for (const uint8_t byte : block) shell_module_send(byte);
    shell_module_send(crc >> 8);
    shell_module_send(crc & 0xFF);
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string(std::to_string(number), 0, BLOCK_NUMBER_COLUMN);
    // Whatever arrived while the block went out is dropped, so send_blocks sees only later
    // requests.
    link_drain_input();
}

FirmwareState drain() {
    start_time_out(DRAIN_MS);
    // Ends at the first empty read; the time-out is for a module that streams without a pause.
    while (shell_module_receive() != NO_BYTE && !timed_out()) {
    }
    return FW_STATE_QUERY;
}

FirmwareState query() {
    link_drain_input();
    shell_module_send(LINK_CMD_FW_VERSION);
    start_time_out(ANSWER_MS);
    const int answer = await_byte();
    if (answer == NO_BYTE) return FW_STATE_QUERY;
    fw.module_version = answer;
    // The image's own version is believed at once. Any other byte, an older version included, may
    // belong to a stream and has to be confirmed by requery.
    return answer == fw.image.version ? FW_STATE_COMPARE : FW_STATE_WAIT_QUIET;
}

FirmwareState wait_quiet() {
    start_time_out(ANSWER_MS);
    int count = 0;
    while (await_byte() != NO_BYTE) ++count;
    // Four bytes within the 200 ms count as quiet enough to ask again; with five, the next step
    // listens for another period.
    return count < BYTES_OF_A_STREAM ? FW_STATE_REQUERY : FW_STATE_WAIT_QUIET;
}

FirmwareState requery() {
    shell_module_send(LINK_CMD_FW_VERSION);
    start_time_out(ANSWER_MS);
    // Other bytes are skipped until the time-out, so a few stray ones don't spoil the answer.
    for (int answer = 0; (answer = await_byte()) != NO_BYTE;) {
        if (answer == fw.image.version || answer == fw.module_version) {
            fw.module_version = answer;
            return FW_STATE_COMPARE;
        }
    }
    return FW_STATE_QUERY;
}

// A newer module is never downgraded.
FirmwareState compare() {
    // A module that was marked present only after start-up still needs its image.
    if (!fw.image_loaded && fw_load_image() != nullptr) return FW_STATE_DRAIN;
    // With an image of version 12, a module at 12 is ready, one at 11 gets the download, and one
    // at 13 is drained and asked again.
    if (fw.module_version == fw.image.version) return FW_STATE_OK;
    return fw.module_version < fw.image.version ? FW_STATE_LOAD : FW_STATE_DRAIN;
}

FirmwareState load() {
    link_drain_input();
    shell_module_send(LINK_CMD_FW_LOAD);
    link_drain_input();
    // This one time-out spans all the wait_ready steps; when it runs out, the load command is sent
    // again.
    start_time_out(READY_MS);
    return FW_STATE_WAIT_READY;
}

FirmwareState wait_ready() {
    if (timed_out()) return FW_STATE_LOAD;
    if (shell_module_receive() != 0) return FW_STATE_WAIT_READY;
    // Block 0 goes out unasked; from then on the module's requests decide.
    fw_send_block(0);
    return FW_STATE_SEND_BLOCKS;
}

// The module chooses the order, and asks again for a block whose CRC was wrong.
FirmwareState send_blocks() {
    const int request = shell_module_receive();
    if (request >= 0 && request < LINK_FW_BLOCKS) fw_send_block(request);
    return request == LINK_FW_END ? FW_STATE_END : FW_STATE_SEND_BLOCKS;
}

FirmwareState end() {
    shell_module_send(LINK_FW_END);
    start_time_out(END_MS);
    await_byte();
    // The module is asked again, so only the version it now reports can make it ready.
    return FW_STATE_QUERY;
}

}  // namespace

const char* fw_load_image() {
    File file = File::open(FIRMWARE_PATH);
    if (file.status() == FileStatus::not_found) return "is missing";
    if (file && file.size() != FIRMWARE_IMAGE_SIZE) return "is not 8193 bytes long";
    fw.image_loaded = file.read_exactly(bytes_of(fw.image));
    return fw.image_loaded ? nullptr : "cannot be read";
}

FirmwareState fw_state() {
    return fw.state;
}

void fw_check_step() {
    // Indexed by FirmwareState, so the order must follow the enum. FW_STATE_OK has no entry; the
    // module_ready test below keeps it from being looked up.
    constexpr std::array STEPS = {drain, query,      wait_quiet,  requery, compare,
                                  load,  wait_ready, send_blocks, end};
    if (settings.setup.vascular_module_present == 0) {
        fw.state = FW_STATE_OK;
    } else {
        fw.state = module_ready() ? FW_STATE_DRAIN : STEPS[fw.state]();
    }
}

bool shell_check_module() {
    fw.state = FW_STATE_QUERY;
    // A silent module uses up a step for each query, so the check gives up after about 10 x 200 ms
    // = 2 s.
    for (int step = 0; step < RECHECK_STEPS && !module_ready() && fw.state != FW_STATE_COMPARE;
         ++step) {
        fw_check_step();
    }
    // This step only decides: if it returns FW_STATE_LOAD, the download waits for a later
    // fw_check_step.
    if (fw.state == FW_STATE_COMPARE) fw_check_step();
    return module_ready();
}
