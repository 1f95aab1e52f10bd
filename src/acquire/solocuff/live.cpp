// SOLOCUFF's live screen, with its choice of four probes.

#include "acquire/kit/study/live_loop.h"
#include "acquire/kit/study/ring.h"
#include "acquire/kit/study/screen.h"
#include "acquire/solocuff/solocuff.h"
#include "common/gate/client.h"
#include "common/ui/screen_kit.h"

namespace {

// The probe button stands in for the side button and shares its code.
constexpr int16_t BTN_PROBE = BTN_SIDE;

constexpr std::array LIVE_BUTTONS = {
    GAIN_UP_BUTTON,
    GAIN_DOWN_BUTTON,
    BASELINE_UP_BUTTON,
    BASELINE_DOWN_BUTTON,
    button("Probe", SIDE_BUTTON.box, KEYBIT_PAD_PLUS, BTN_PROBE, PANEL_KEY_PROBE),
    BACK_BUTTON,
    NEXT_BUTTON,
    button("Mute", {400, 70, 639, 119}, KEYBIT_F1, BTN_MUTE, PANEL_KEY_MUTE),
    VOLUME_UP_BUTTON,
    VOLUME_DOWN_BUTTON,
    INFLATE_BUTTON,
    DEFLATE_BUTTON,
    EXIT_BUTTON,
    CAPTURE_BUTTON,
    END_OF_BUTTONS,
};

// What the screen needs to know of a probe: its label, the channel it is read from, whether it is
// a Doppler, and which one the button goes to next.
struct Probe {
    const char* label;
    Side channel;
    bool doppler;
    ProbeCode next;
};

// The next codes form a ring: right PPG, left PPG, Doppler 5, Doppler 8 and round again. A code
// that isn't listed is handled as Doppler 8. The labels are all nine characters, with a blank
// after LEFT PPG, so that one covers another.
Probe probe_of(const Trace& trace) {
    switch (trace.test.probe_code) {
    case PROBE_RIGHT_PPG: return {"RIGHT PPG", SIDE_RIGHT, false, PROBE_LEFT_PPG};
    case PROBE_LEFT_PPG: return {"LEFT PPG ", SIDE_LEFT, false, PROBE_DOPPLER_5};
    case PROBE_DOPPLER_5: return {"DOPPLER 5", SIDE_RIGHT, true, PROBE_DOPPLER_8};
    default: return {"DOPPLER 8", SIDE_RIGHT, true, PROBE_RIGHT_PPG};
    }
}

// A PPG turns the volume off at the module, but single.volume isn't touched, so going back to a
// Doppler sends the earlier setting again.
void send_probe(const Single& single) {
    const Probe probe = probe_of(single.trace);
    const ChannelCommands& channel = LINK_CHANNELS[probe.channel];
    if (probe.doppler) {
        link_send_command(channel.select_doppler);
        link_send_command(channel.set_17);
        volume_send(single.volume);
    } else {
        link_send_command(channel.select_ppg);
        link_send_command(LINK_CMD_VOLUME_OFF);
        link_send_command(channel.set_18);
    }
}

void select_probe(const Single& single) {
    const Trace& trace = single.trace;
    const Probe probe = probe_of(trace);
    // Hertz needs both a Doppler probe and settings in hertz; otherwise the gain is shown as a
    // factor.
    const bool in_hertz = probe.doppler && trace.settings.gain_kind == GAIN_KIND_HZ;
    send_probe(single);
    screen_label_source(probe.label, in_hertz);
    vga_draw_gain_label(trace.gain_label, trace.test.gain(),
                        in_hertz ? GAIN_KIND_HZ : GAIN_KIND_FACTOR);
}

// The probe code and the volume are settled first, because send_probe reads both from single. The
// gain and baseline follow once the probe is selected, and go to both channels.
void begin_test(Single& single, const SoloCuffRecord& record) {
    Trace& trace = single.trace;
    trace_begin_test(trace, single.run.file_name,
                     carried_over(trace.test.probe_code, record.probe_flags, record.probe_code));
    volume_begin_test(single.volume, record.volume);
    send_probe(single);
    trace_send_gain(trace, BOTH_SIDES);
    trace_send_baseline(trace, BOTH_SIDES);
    svc_select_cuffs(record.cuff_code);
    link_send_nibbles(record.trace.nibble, record.trace.nibble);
}

void draw_screen(const Single& single) {
    screen_begin(single.run.title);
    screen_draw_grid(single.trace);
    screen_label(74, 223, "mmHg");
    btn_draw_table_svc(LIVE_BUTTONS.data());
}

// The cuff that the buttons work, which can be another than the one read out: with neither flag
// set the buttons work the left cuff and feed() reads the right one.
Side worked_cuff(const SoloCuffRecord& record) {
    return (record.cuff_flags & CUFF_BUTTONS_RIGHT) != 0 ? SIDE_RIGHT : SIDE_LEFT;
}

void handle_event(Single& single, const SoloCuffRecord& record, CuffControl& cuffs, int event) {
    trace_adjust(single.trace, event, BOTH_SIDES);
    cuff_handle(cuffs, event, worked_cuff(record));
    // A locked volume ignores its buttons, just as a locked probe ignores the probe button below.
    if (!is_locked(record.volume.flags)) volume_handle(single.volume, event);
    if (event == BTN_PROBE && !is_locked(record.probe_flags)) {
        // The new code goes in first, since select_probe looks the probe up from it. The ring
        // starts again so that the chart doesn't join samples of two probes.
        single.trace.test.probe_code = probe_of(single.trace).next;
        ring_restart(single.trace);
        select_probe(single);
    }
}

bool feed(Trace& trace, const SoloCuffRecord& record, const ModulePacket& packet) {
    const Side cuff = (record.cuff_flags & CUFF_READOUT_LEFT) != 0 ? SIDE_LEFT : SIDE_RIGHT;
    // Puts together one reading from what may be two channels: the sample word of the probe's and
    // the pressure of the cuff's.
    const Reading reading = {reading_of(packet, probe_of(trace).channel).word,
                             reading_of(packet, cuff).cuff_mmhg};
    ring_feed(trace, reading);
    // A capture right after a status packet has no sample, and still needs a pressure.
    if (reading.is_status()) trace.test.values[0] = reading.cuff_mmhg;
    // This recording has no length of its own, so no packet ends it.
    return false;
}

}  // namespace

Ending solocuff_live(SoloCuff& program) {
    Single& single = program.single;
    Trace& trace = single.trace;
    const SoloCuffRecord& record = program.record;
    begin_test(single, record);
    draw_screen(single);
    // Comes after draw_screen, which would wipe out the labels that it writes. It sends the
    // probe's commands a second time.
    select_probe(single);

    CuffControl cuffs;
    cuff_set_targets(cuffs, worked_cuff(record), record.cuff);
    Readout pressure{.place = {203, 0}, .maximum = record.pressure_limit + LINK_LIMIT_OFFSET_MMHG};
    // The ring must be open before the first packet comes, and it is closed after on_stop has
    // stopped it.
    ring_open(trace);
    const Ending ending = live_run({
        .buttons = LIVE_BUTTONS.data(),
        .speed = trace.test.speed(),
        .cuffs = &cuffs,
        .on_event = [&](int event) { handle_event(single, record, cuffs, event); },
        .on_packet = [&](const ModulePacket& packet) { return feed(trace, record, packet); },
        .on_half_second = [&] { vga_draw_big_readout(pressure, trace.last_cuff_mmhg); },
        .on_stop = [&] { ring_stop(trace); },
    });
    ring_close(trace);
    return ending;
}
