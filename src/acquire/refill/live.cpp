// REFILL's live screen.

#include "acquire/kit/study/live_loop.h"
#include "acquire/kit/study/ring.h"
#include "acquire/kit/study/screen.h"
#include "acquire/refill/refill.h"

namespace {

// Codes of this screen's own, counting up from 101 to 109 for REFILL_DEFLATE. The table below
// gives them to the shared buttons, and handle_event has to name them wherever it passes an event
// on.
enum RefillCode : int16_t {
    REFILL_GAIN_UP = 101,
    REFILL_GAIN_DOWN,
    REFILL_RESET,
    REFILL_RESET_KEY,
    REFILL_VOLUME_UP,
    REFILL_VOLUME_DOWN,
    REFILL_MUTE,
    REFILL_INFLATE,
    REFILL_DEFLATE,
};

// The two baseline controls both reset here: the upper one is shown as RESET, and the lower one is
// hidden but has a code with the same effect.
constexpr std::array LIVE_BUTTONS = {
    with_code(GAIN_UP_BUTTON, REFILL_GAIN_UP),
    with_code(GAIN_DOWN_BUTTON, REFILL_GAIN_DOWN),
    button("RESET", BASELINE_UP_BUTTON.box, KEYBIT_RIGHT, REFILL_RESET, PANEL_KEY_BASE_UP),
    hidden_button("Baseline DOWN", BASELINE_DOWN_BUTTON.box, KEYBIT_LEFT, REFILL_RESET_KEY,
                  PANEL_KEY_BASE_DOWN),
    BACK_BUTTON,
    NEXT_BUTTON,
    EXIT_BUTTON,
    CAPTURE_BUTTON,
    with_code(INFLATE_BUTTON, REFILL_INFLATE),
    with_code(DEFLATE_BUTTON, REFILL_DEFLATE),
    with_code(VOLUME_UP_KEY, REFILL_VOLUME_UP),
    with_code(VOLUME_DOWN_KEY, REFILL_VOLUME_DOWN),
    with_code(MUTE_KEY, REFILL_MUTE),
    END_OF_BUTTONS,
};

// Packets dropped after a reset, so that the trace doesn't begin with the jump.
constexpr int PACKETS_TO_SETTLE = 3;
constexpr int TARGET_TOLERANCE_MMHG = 3;
constexpr int READOUT_MAXIMUM_MMHG = 200;

// What the event and packet handlers share during one recording. The skip counter is set by a
// reset and run down by the packets.
struct Live {
    Single& single;
    Side channel;
    CuffControl cuffs{DelayReload::after_manual_move};
    int packets_to_skip = 0;
    // Status packets leave it alone, so the readout keeps showing the last pressure measured.
    int cuff_mmhg = NO_READING;  // of the last sample
};

// Both left codes must be named here, because any other code counts as the right side.
Side channel_of(int probe_code) {
    const bool left = probe_code == PROBE_LEFT_REFILL || probe_code == PROBE_LEFT_REFILL_14;
    return left ? SIDE_LEFT : SIDE_RIGHT;
}

// Empties ring and strip together, so that old samples don't stay on the screen beside the new
// ones.
void start_again(Trace& trace) {
    ring_restart(trace);
    vga_strip_clear(trace.strip);
}

void handle_event(Live& live, int event) {
    Trace& trace = live.single.trace;
    // Only a gain that really changed starts the chart again; samples taken at two gains would not
    // fit one curve.
    if (trace_step_gain(trace, step_on_press(event, {REFILL_GAIN_UP, REFILL_GAIN_DOWN}),
                        live.channel))
        start_again(trace);
    if (event == REFILL_RESET || event == REFILL_RESET_KEY) {
        link_send_command(LINK_CHANNELS[live.channel].reset);
        // Another reset while packets are still being skipped starts the count at 3 again.
        live.packets_to_skip = PACKETS_TO_SETTLE;
        start_again(trace);
    }
    cuff_handle(live.cuffs, event, live.channel);
    volume_handle(live.single.volume, event, {{REFILL_VOLUME_UP, REFILL_VOLUME_DOWN}, REFILL_MUTE});
}

// Returns true when the chart is full, which ends the recording. Skipped packets are dropped
// before they are read, so they reach neither the chart nor the pressure readout.
bool feed(Live& live, const ModulePacket& packet) {
    if (live.packets_to_skip > 0) {
        --live.packets_to_skip;
        return false;
    }
    const Reading reading = reading_of(packet, live.channel);
    ring_feed(live.single.trace, reading);
    if (!reading.is_status()) live.cuff_mmhg = reading.cuff_mmhg;
    return live.single.trace.test.sample_count == WIDE_PANE.width();
}

}  // namespace

Ending refill_record(Single& single, const RefillRecord& record) {
    Trace& trace = single.trace;
    refill_screen(single, LIVE_BUTTONS.data());
    screen_label(356, 210, "Pressure:");
    screen_label(476, 210, "mmHg");

    Live live{single, channel_of(record.probe_code)};
    // The buttons carry this screen's codes, and the cuff control has to be told them or it would
    // wait for others.
    live.cuffs.inflate.code = REFILL_INFLATE;
    live.cuffs.deflate.code = REFILL_DEFLATE;
    cuff_set_modes(live.cuffs, live.channel, record.inflate_mode, record.manual_deflate != 0);
    // The range lies 3 mmHg to either side of the target: a target of 50 gives 47 to 53.
    Readout pressure{{203, 53},
                     record.target_mmhg - TARGET_TOLERANCE_MMHG,
                     record.target_mmhg + TARGET_TOLERANCE_MMHG,
                     READOUT_MAXIMUM_MMHG};
    ring_open(trace);
    const Ending ending = live_run({
        .buttons = LIVE_BUTTONS.data(),
        .speed = trace.test.speed(),
        .cuffs = &live.cuffs,
        .on_event = [&](int event) { handle_event(live, event); },
        .on_packet = [&](const ModulePacket& packet) { return feed(live, packet); },
        .on_half_second = [&] { vga_draw_readout(pressure, live.cuff_mmhg); },
        .on_stop = [&] { ring_stop(trace); },
    });
    // The ring is opened before the loop, stopped by on_stop, and closed only after the loop has
    // ended.
    ring_close_behind_next_slot(trace);
    return ending;
}
