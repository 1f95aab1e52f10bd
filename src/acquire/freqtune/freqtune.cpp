// FREQTUNE: the service screen for aligning the Doppler channel. It switches the module between
// two test steps and shows how far the signal moves, which is to be trimmed to 64.

#include "acquire/kit/single/single.h"
#include "acquire/kit/study/live_loop.h"
#include "acquire/kit/study/ring.h"
#include "acquire/kit/study/screen.h"
#include "common/ui/screen_kit.h"

namespace {

constexpr size_t RECORD_BYTES = 204;
// A phase lasts this many packets, and only the last one's word is measured.
constexpr int PACKETS_PER_PHASE = 50;
constexpr int ALIGNED_DIFFERENCE = 64;

// The table is handed on as a bare pointer without a length, so END_OF_BUTTONS has to stay last.
constexpr std::array BUTTONS = {
    GAIN_UP_BUTTON,
    GAIN_DOWN_BUTTON,
    BASELINE_UP_BUTTON,
    BASELINE_DOWN_BUTTON,
    SIDE_BUTTON,
    BACK_BUTTON,
    NEXT_BUTTON,
    EXIT_BUTTON,
    with_box(VOLUME_UP_BUTTON, {400, 250, 639, 299}),
    with_box(VOLUME_DOWN_BUTTON, {400, 310, 639, 359}),
    END_OF_BUTTONS,
};

// The trimmer being set, and the test steps that its two phases begin with.
struct Target {
    const char* label;
    LinkCommand first_step;
    LinkCommand second_step;
};

// The two targets use the same pair of test steps in opposite order.
constexpr Target FT_TARGET_SUP = {"R84 SUP", LINK_CMD_TUNE_4, LINK_CMD_TUNE_5};
constexpr Target FT_TARGET_SDW = {"R43 SDW", LINK_CMD_TUNE_5, LINK_CMD_TUNE_4};

struct FreqTune {
    Single single{.trace = {.gain_label = SINGLE_GAIN_LABEL}, .volume = {UNSET}};
    const Target* target = &FT_TARGET_SUP;
};

struct Phases {
    int packets = 0;
    std::optional<int> first_word;  // held through the second phase
    Readout difference{{203, 0}, ALIGNED_DIFFERENCE, ALIGNED_DIFFERENCE};
};

void freqtune_setup_module() {
    for (const Side side : SIDES) {
        link_send_command(LINK_CHANNELS[side].select_doppler);
        link_send_command(LINK_CHANNELS[side].set_17);
    }
    link_send_command(LINK_CMD_TUNE_4);
    link_send_command(LINK_CMD_TUNE_5);
}

void freqtune_send_volume(const Volume& volume) {
    link_send_command(LINK_CMD_L_SEL_DOPPLER);
    volume_send(volume);
}

void draw_target(const FreqTune& program) {
    screen_label_source(program.target->label,
                        program.single.trace.settings.gain_kind == GAIN_KIND_HZ);
}

// Packet 50 stores its word and sends the first step; packet 100 is measured against it and the
// second step goes out. Words of 1200 and 1264 show 64, and so do 1264 and 1200, as the sign is
// dropped. Then the cycle starts over.
void count_packet(Phases& phases, const Target& target, int word) {
    if (++phases.packets < PACKETS_PER_PHASE) return;
    phases.packets = 0;
    if (phases.first_word) {
        vga_draw_readout(phases.difference, std::abs(*phases.first_word - word));
        // An empty first_word marks the first phase, so clearing it is what makes the next 50
        // packets start a new pair.
        phases.first_word.reset();
        link_send_command(target.second_step);
    } else {
        phases.first_word = word;
        link_send_command(LINK_CMD_TUNE_3);
        link_send_command(target.first_step);
    }
}

void handle_event(FreqTune& program, const DopplerRecord& record, int event) {
    Single& single = program.single;
    // The ring restarts only if the event changed the trace's settings. The volume keys do nothing
    // when the record locks the volume.
    if (trace_adjust(single.trace, event, SIDE_RIGHT)) ring_restart(single.trace);
    if (!is_locked(record.volume.flags)) volume_handle(single.volume, event);
    if (event == BTN_SIDE) {
        // The packet count and a held word stay as they are. The new target's steps are first sent
        // when the running phase ends.
        program.target = program.target == &FT_TARGET_SUP ? &FT_TARGET_SDW : &FT_TARGET_SUP;
        draw_target(program);
    }
}

Ending freqtune_run(FreqTune& program, const DopplerRecord& record) {
    Trace& trace = program.single.trace;
    // Local to the run, so each page starts with a count of 0 and no word held.
    Phases phases;
    const auto feed = [&](const ModulePacket& packet) {
        // Both the measurement and the chart use the right channel only, whichever trimmer is
        // chosen.
        count_packet(phases, *program.target, packet.chan_right);
        ring_feed(trace, reading_of(packet, SIDE_RIGHT));
        return false;
    };
    ring_open(trace);
    freqtune_send_volume(program.single.volume);
    return live_run({
        .buttons = BUTTONS.data(),
        .speed = trace.test.speed(),
        .on_event = [&](int event) { handle_event(program, record, event); },
        .on_packet = feed,
        .on_stop = [&] { vga_strip_blit(trace.strip); },
    });
}

Ending freqtune_start_record(FreqTune& program, const DopplerRecord& record) {
    // These names are references into program.single, bound by position, so they must follow the
    // order of Single's members.
    auto& [run, trace, volume] = program.single;
    trace_configure(trace, record.trace, record.waveform.chart_width);
    vga_strip_set_window(trace.strip, trace.width);
    trace_begin_test(trace, run.file_name, PROBE_DOPPLER_8);
    volume_begin_test(volume, record.volume);

    // The module is set up before the volume and levels go out. The setup ends with TUNE_5, so
    // that step is in force while the first phase is counted.
    freqtune_setup_module();
    freqtune_send_volume(volume);
    for (const Side side : SIDES) {
        trace_send_levels(trace, side);
        // Code 18 goes to each side only if the record's flag asks for it.
        if ((record.flags & DOPPLER_SENDS_CODE_18) != 0)
            link_send_command(LINK_CHANNELS[side].set_18);
    }
    link_send_nibbles(record.trace.nibble, record.trace.nibble);

    screen_begin(run.title);
    screen_draw_grid(trace);
    btn_draw_table_svc(BUTTONS.data());
    trace_draw_gain_label(trace);
    draw_target(program);
    return freqtune_run(program, record);
}

}  // namespace

PROGRAM_ENTRY int freqtune_main(Arguments arguments) {
    // The lambdas below hold the program by reference, so it lives here for as long as
    // diagnostics_run does.
    FreqTune program;
    StudyRun& run = program.single.run;
    return diagnostics_run(run, arguments, [&] {
        return single_read_page(run, RECORD_BYTES, [&](const StudyRecord& record) {
            return freqtune_start_record(program, record.as<DopplerRecord>());
        });
    });
}
