/*
 * Runs one live loop for both charts, then settles the pair: an accepted capture marks both sides
 * kept, and both rings are closed whatever the ending.
 */
#include "acquire/kit/dual/dual_live.h"

#include "acquire/kit/dual/dual_screen.h"
#include "acquire/kit/study/ring.h"

Ending dual_live_run(const DualLiveScreen& screen) {
    Pair& pair = screen.pair;
    const Ending ending = live_run({
        .buttons = screen.buttons,
        .speed = pair.traces.right.test.speed(),
        .cuffs = screen.cuffs,
        .on_event = screen.on_event,
        .on_packet = screen.on_packet,
        .on_half_second = screen.on_half_second,
        .on_stop = [&] { dual_blit_strips(pair); },
        .on_capture =
            [&] {
                // Stamped before on_capture is asked, so a refused capture is stamped again at the
                // next press.
                for (const Side side : each_of(pair.live())) trace_stamp_capture(pair.traces[side]);
                return screen.on_capture();
            },
    });
    if (ending == END_ACCEPT) pair.kept = BOTH_SIDES;
    for (const Side side : SIDES) ring_close(pair.traces[side]);
    return ending;
}
