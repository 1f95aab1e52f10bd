/*
 * Turns button events into cuff commands. cuff_handle offers an event to both buttons: a press is
 * acted on at once, held events are counted until the delay from the set-up block is used up and
 * then move the cuff by hand, and a release stops it. held_events and moving carry this from one
 * event to the next. A phase that ends before the release needs cuff_stop_manual_moves.
 */
#include "acquire/kit/study/cuff_control.h"

#include "common/gate/client.h"

namespace {

const CuffCommands& commands_of(const CuffButton& button, Side side) {
    return LINK_CHANNELS[side].*button.commands;
}

void move_by_hand(CuffButton& button, Side side) {
    link_send_command(commands_of(button, side).manual);
    // Further held events send the command again, but the set holds a side once, so it gets one
    // stop.
    button.moving |= side;
}

void stop(CuffButton& button) {
    // Goes by moving and not by the sides now selected, so a cuff still gets its stop if the
    // selection changed meanwhile.
    for (const Side side : each_of(button.moving))
        link_send_command(commands_of(button, side).stop);
    button.moving = NO_SIDE;
}

Sides press(CuffButton& button, Sides sides) {
    Sides automatic = NO_SIDE;
    for (const Side side : each_of(sides)) {
        const CuffTap& tap = button.taps[side];
        if (tap.manual) {
            move_by_hand(button, side);
            continue;
        }
        if (tap.target_mmhg) link_send_command(LINK_CHANNELS[side].target, *tap.target_mmhg);
        link_send_command(commands_of(button, side).automatic);
        automatic |= side;
    }
    return automatic;
}

Sides handle(CuffButton& button, uint8_t delay, DelayReload reload, int event, Sides sides) {
    if (event == button.code) return press(button, sides);
    // With a delay of 3, three held events only count and the fourth starts the move. A delay of 0
    // moves at the first.
    if (event == held(button.code) && button.held_events < delay) {
        ++button.held_events;
    } else if (event == held(button.code)) {
        for (const Side side : each_of(sides)) move_by_hand(button, side);
    } else if (event == released(button.code)) {
        // Must come before stop, which empties moving. With after_manual_move, short holds add up:
        // after two held events and a release, a delay of 3 is used up by one more.
        if (reload == DelayReload::every_release || button.moving != NO_SIDE)
            button.held_events = 0;
        stop(button);
    }
    return NO_SIDE;
}

}  // namespace

void cuff_set_modes(CuffControl& cuffs, Side side, InflateMode inflate_mode, bool manual_deflate) {
    cuffs.inflate.taps[side].manual = inflate_mode == InflateMode::manual;
    cuffs.deflate.taps[side].manual = manual_deflate;
}

void cuff_set_targets(CuffControl& cuffs, Side side, const CuffSettings& settings) {
    cuff_set_modes(cuffs, side, settings.inflate_mode, settings.manual_deflate != 0);
    cuffs.inflate.taps[side].target_mmhg = settings.inflate_target_mmhg;
    cuffs.deflate.taps[side].target_mmhg = settings.deflate_target_mmhg;
}

Sides cuff_handle(CuffControl& cuffs, int event, Sides sides) {
    const SetupBlock& setup = svc_setup_block();
    // The single | runs both handlers for any event; || would skip the second.
    return handle(cuffs.inflate, setup.inflate_delay, cuffs.reload, event, sides) |
           handle(cuffs.deflate, setup.deflate_delay, cuffs.reload, event, sides);
}

void cuff_stop_manual_moves(CuffControl& cuffs) {
    stop(cuffs.inflate);
    stop(cuffs.deflate);
}
