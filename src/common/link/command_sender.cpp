/*
 * Turns commands, parameters and calibration values into single bytes for the module, sent in call
 * order through svc_module_send, whose answer is ignored.
 */
#include "common/link/command_sender.h"

#include "common/gate/client.h"

void link_send_command(int command) {
    svc_module_send(command);
}

void link_send_command(int command, int parameter) {
    svc_module_send(command);
    svc_module_send(parameter);
}

void link_send_calibration(Side side) {
    const SetupBlock& setup = svc_setup_block();
    const bool right = side == SIDE_RIGHT;
    link_send_command(LINK_CHANNELS[side].zero,
                      right ? setup.right_bp_offset : setup.left_bp_offset);
    link_send_command(LINK_CHANNELS[side].span, right ? setup.right_bp_span : setup.left_bp_span);
}

void link_send_nibbles(int right, int left) {
    // Left takes the high four bits: right 3 and left 10 give 0xA3.
    link_send_command(LINK_CMD_NIBBLE_PAIR, left * 16 + right);
}
