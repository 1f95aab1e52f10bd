// Inflate and Deflate. A tap does what the record asks for; a button held past its delay moves the
// cuff by hand until it is let go.
#pragma once

#include <optional>

#include "acquire/kit/study/buttons.h"
#include "common/link/command_sender.h"
#include "common/records/study_tests.h"

// What a tap does to one cuff.
struct CuffTap {
    bool manual = false;
    std::optional<int> target_mmhg;  // sent ahead of the automatic command
};

struct CuffButton {
    int code;
    CuffCommands ChannelCommands::*commands;
    BySide<CuffTap> taps;
    int held_events = 0;     // since the delay was last reloaded
    Sides moving = NO_SIDE;  // by hand: each is owed a stop command
};

enum class DelayReload : uint8_t { every_release, after_manual_move };

// One for each live phase.
struct CuffControl {
    DelayReload reload = DelayReload::every_release;
    CuffButton inflate{BTN_INFLATE, &ChannelCommands::inflate};
    CuffButton deflate{BTN_DEFLATE, &ChannelCommands::deflate};
};

// For a cuff whose target went with the module's set-up, and for one that gets it with each tap.
void cuff_set_modes(CuffControl& cuffs, Side side, InflateMode inflate_mode, bool manual_deflate);
void cuff_set_targets(CuffControl& cuffs, Side side, const CuffSettings& settings);

// Acts on these cuffs, and returns those that have begun to move automatically.
Sides cuff_handle(CuffControl& cuffs, int event, Sides sides);

void cuff_stop_manual_moves(CuffControl& cuffs);
