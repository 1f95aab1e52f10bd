// Sending commands to the instrument module through the gate.
#pragma once

#include "common/link/commands.h"
#include "common/link/sides.h"

// The three ways to move a cuff in one direction.
struct CuffCommands {
    LinkCommand automatic, manual, stop;
};

struct ChannelCommands {
    LinkCommand gain_0, baseline, reset;
    LinkCommand select_ppg, select_refill, select_pulse, select_doppler, select_align;
    LinkCommand set_14, set_17, set_18, set_20, set_21, set_22, set_23;  // by channel code
    LinkCommand zero, span, target, limit;
    CuffCommands inflate, deflate;
};

// clang-format off
inline constexpr BySide<ChannelCommands> LINK_CHANNELS = {
    {LINK_CMD_R_GAIN_0, LINK_CMD_R_BASELINE, LINK_CMD_R_RESET,
     LINK_CMD_R_SEL_PPG, LINK_CMD_R_SEL_REFILL, LINK_CMD_R_SEL_PULSE, LINK_CMD_R_SEL_DOPPLER,
     LINK_CMD_R_SEL_ALIGN,
     LINK_CMD_R_SET_14, LINK_CMD_R_SET_17, LINK_CMD_R_SET_18, LINK_CMD_R_SET_20, LINK_CMD_R_SET_21,
     LINK_CMD_R_SET_22, LINK_CMD_R_SET_23,
     LINK_CMD_R_ZERO, LINK_CMD_R_SPAN, LINK_CMD_R_TARGET, LINK_CMD_R_LIMIT,
     {LINK_CMD_R_INFLATE_AUTO, LINK_CMD_R_INFLATE_MANUAL, LINK_CMD_R_INFLATE_STOP},
     {LINK_CMD_R_DEFLATE_AUTO, LINK_CMD_R_DEFLATE_MANUAL, LINK_CMD_R_DEFLATE_STOP}},
    {LINK_CMD_L_GAIN_0, LINK_CMD_L_BASELINE, LINK_CMD_L_RESET,
     LINK_CMD_L_SEL_PPG, LINK_CMD_L_SEL_REFILL, LINK_CMD_L_SEL_PULSE, LINK_CMD_L_SEL_DOPPLER,
     LINK_CMD_L_SEL_ALIGN,
     LINK_CMD_L_SET_14, LINK_CMD_L_SET_17, LINK_CMD_L_SET_18, LINK_CMD_L_SET_20, LINK_CMD_L_SET_21,
     LINK_CMD_L_SET_22, LINK_CMD_L_SET_23,
     LINK_CMD_L_ZERO, LINK_CMD_L_SPAN, LINK_CMD_L_TARGET, LINK_CMD_L_LIMIT,
     {LINK_CMD_L_INFLATE_AUTO, LINK_CMD_L_INFLATE_MANUAL, LINK_CMD_L_INFLATE_STOP},
     {LINK_CMD_L_DEFLATE_AUTO, LINK_CMD_L_DEFLATE_MANUAL, LINK_CMD_L_DEFLATE_STOP}},
};
// clang-format on

void link_send_command(int command);

// The parameter's low byte goes out whatever its sign: without it the module would take the next
// command for the parameter.
void link_send_command(int command, int parameter);

// The zero and the span of a side's pressure transducer, as the setup record has them.
void link_send_calibration(Side side);

void link_send_nibbles(int right, int left);
