// REFILL: the time that the veins take to fill again after they have been emptied.

#include "acquire/refill/refill.h"

#include "acquire/kit/study/screen.h"
#include "acquire/refill/markers.h"
#include "common/gate/client.h"
#include "common/link/command_sender.h"
#include "common/ui/screen_kit.h"

namespace {

constexpr int PRESSURE_LIMIT = 200;
constexpr BySide<int> PROBES_WITH_CODE_14 = {PROBE_RIGHT_REFILL_14, PROBE_LEFT_REFILL_14};

// Both channels get the same settings, whichever side the probe is on. The limits follow once both
// are set up, and the volume goes last.
void refill_module_setup(const Single& single, const RefillRecord& record) {
    trace_send_levels(single.trace, BOTH_SIDES);
    svc_select_cuffs(record.cuff_code);
    link_send_nibbles(record.trace.nibble, record.trace.nibble);
    for (const Side side : SIDES) {
        const ChannelCommands& channel = LINK_CHANNELS[side];
        link_send_command(channel.set_17);
        link_send_command(channel.select_refill);
        // Only the channel whose own probe code is in the record gets this command; the other goes
        // without.
        if (record.probe_code == PROBES_WITH_CODE_14[side]) link_send_command(channel.set_14);
        link_send_calibration(side);
        link_send_command(channel.set_23);
        link_send_command(channel.target, record.target_mmhg);
        link_send_command(channel.set_21);
    }
    for (const Side side : SIDES) link_send_command(LINK_CHANNELS[side].limit, PRESSURE_LIMIT);
    volume_send(single.volume);
}

// The test is begun before the module is set up and recorded. The markers are looked for as soon
// as recording stops, whatever the ending, because the review draws them at once.
Ending acquire(Single& single, const RefillRecord& record) {
    trace_begin_test(single.trace, single.run.file_name, record.probe_code);
    refill_module_setup(single, record);
    const Ending ending = refill_record(single, record);
    refill_find_markers(single.trace.test);
    return ending;
}

// The trace is configured once per page, while single_take_test gets recording and review as
// callbacks that it can call as needed. They refer to the record, which must last until it
// returns.
Ending refill_page(Single& single, const RefillRecord& record) {
    trace_configure(single.trace, record.trace, record.waveform.chart_width);
    screen_offer_timer(record.options);
    return single_take_test(
        single, [&] { return acquire(single, record); }, [&] { return refill_review(single); });
}

}  // namespace

// Draws the frame before the gain label and buttons, and leaves the chart itself to the caller.
// Each screen passes its own button table.
void refill_screen(const Single& single, const ButtonRecord* buttons) {
    screen_begin(single.run.title);
    gfx_setcolor(GRID_COLOR);
    grid_draw_wide_frame(WIDE_PANE.x() - GRID_INSET, GRID_TOP);
    screen_label_gain();
    btn_draw_table_svc(buttons);
    trace_draw_gain_label(single.trace);
}

PROGRAM_ENTRY int refill_main(Arguments arguments) {
    // The strip is given the wide pane here, before any trace is configured or plotted.
    Single single{.trace = {.strip = {WIDE_PANE}}};
    return single_run<RefillRecord>(single, arguments,
                                    std::bind_front(refill_page, std::ref(single)));
}
