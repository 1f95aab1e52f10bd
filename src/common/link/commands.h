// The instrument module's command bytes. From 0x80 up a command is followed by one parameter byte.
//
// A command whose effect inside the module isn't ours to know keeps a neutral name that carries a
// number: LINK_CMD_01 and LINK_CMD_51 carry their byte, LINK_CMD_TUNE_3 to _5 too. A channel's
// commands come in pairs, its channel code k giving 0x06 + k on the left and 0x1F + k on the right;
// LINK_CMD_L_SET_14 to LINK_CMD_R_SET_23 carry that code, in decimal (LINK_CMD_L_SET_20 is 0x1A).
#pragma once

#include <cstdint>

constexpr uint8_t LINK_HAS_PARAMETER = 0x80;

enum LinkCommand : uint8_t {
    LINK_CMD_STOP = 0x00,
    LINK_CMD_01 = 0x01,      // the last byte of the alignment set-up
    LINK_CMD_TUNE_3 = 0x03,  // the Doppler frequency test's steps
    LINK_CMD_TUNE_4 = 0x04,
    LINK_CMD_TUNE_5 = 0x05,

    LINK_CMD_L_GAIN_0 = 0x06,  // + gain index
    LINK_CMD_L_SEL_PPG = 0x11,
    LINK_CMD_L_SEL_REFILL = 0x12,
    LINK_CMD_L_SEL_PULSE = 0x13,
    LINK_CMD_L_SET_14 = 0x14,  // code 14: joins the refill set-up of probe codes 11, 12
    LINK_CMD_L_SEL_DOPPLER = 0x15,
    LINK_CMD_L_SEL_ALIGN = 0x16,
    LINK_CMD_L_SET_17 = 0x17,  // code 17: follows a pulse-volume, refill, Doppler, align select
    LINK_CMD_L_SET_18 = 0x18,  // code 18: after a PPG select
    LINK_CMD_L_BASELINE = 0x99,
    LINK_CMD_L_SET_20 = 0x1A,  // code 20: part of the cuff pressure set-up
    LINK_CMD_L_SET_21 = 0x1B,  // code 21: after the cuff target
    LINK_CMD_L_SET_22 = 0x1C,  // code 22: in place of 23 for inflate mode 2
    LINK_CMD_L_SET_23 = 0x1D,  // code 23: before the cuff target
    LINK_CMD_L_TARGET = 0x9E,

    LINK_CMD_R_GAIN_0 = 0x1F,
    LINK_CMD_R_SEL_PPG = 0x2A,
    LINK_CMD_R_SEL_REFILL = 0x2B,
    LINK_CMD_R_SEL_PULSE = 0x2C,
    LINK_CMD_R_SET_14 = 0x2D,
    LINK_CMD_R_SEL_DOPPLER = 0x2E,
    LINK_CMD_R_SEL_ALIGN = 0x2F,
    LINK_CMD_R_SET_17 = 0x30,
    LINK_CMD_R_SET_18 = 0x31,
    LINK_CMD_R_BASELINE = 0xB2,
    LINK_CMD_R_SET_20 = 0x33,
    LINK_CMD_R_SET_21 = 0x34,
    LINK_CMD_R_SET_22 = 0x35,
    LINK_CMD_R_SET_23 = 0x36,
    LINK_CMD_R_TARGET = 0xB7,

    LINK_CMD_VOLUME_1 = 0x38,  // + level - 1
    LINK_CMD_VOLUME_OFF = 0x44,
    LINK_CMD_SPEED_0 = 0x47,  // + speed index
    LINK_CMD_51 = 0x51,       // the last byte of the cuff pressure set-up
    LINK_CMD_FW_LOAD = 0x52,
    LINK_CMD_FW_VERSION = 0x53,

    LINK_CMD_L_INFLATE_AUTO = 0x54,
    LINK_CMD_L_DEFLATE_AUTO = 0x55,
    LINK_CMD_L_INFLATE_MANUAL = 0x56,
    LINK_CMD_L_INFLATE_STOP = 0x57,
    LINK_CMD_L_DEFLATE_MANUAL = 0x58,
    LINK_CMD_L_DEFLATE_STOP = 0x59,
    LINK_CMD_R_INFLATE_AUTO = 0x5A,
    LINK_CMD_R_DEFLATE_AUTO = 0x5B,
    LINK_CMD_R_INFLATE_MANUAL = 0x5C,
    LINK_CMD_R_INFLATE_STOP = 0x5D,
    LINK_CMD_R_DEFLATE_MANUAL = 0x5E,
    LINK_CMD_R_DEFLATE_STOP = 0x5F,
    LINK_CMD_R_RESET = 0x60,
    LINK_CMD_L_RESET = 0x61,

    LINK_CMD_R_LIMIT = 0xC2,
    LINK_CMD_L_LIMIT = 0xC3,
    LINK_CMD_R_ZERO = 0xCC,
    LINK_CMD_R_SPAN = 0xCD,
    LINK_CMD_L_ZERO = 0xCE,
    LINK_CMD_L_SPAN = 0xCF,
    LINK_CMD_NIBBLE_PAIR = 0xD0,
};

// A cuff's readout goes this far above the parameter of its limit command.
constexpr int LINK_LIMIT_OFFSET_MMHG = 100;
