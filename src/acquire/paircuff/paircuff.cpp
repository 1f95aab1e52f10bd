// PAIRCUFF: the pressure at which the pulse returns, in two limbs at once.

#include "acquire/paircuff/paircuff.h"

#include "acquire/kit/study/earlier_scale.h"
#include "acquire/kit/study/screen.h"
#include "common/gate/client.h"
#include "common/link/command_sender.h"

namespace {

// Sends each side its calibration and settings before the pressure limits of both. The cuffs go
// out as one combined code, and the nibbles with the right side first.
void set_up_module(const BySide<PairCuffRecord>& records) {
    for (const Side side : SIDES) {
        link_send_calibration(side);
        link_send_command(LINK_CHANNELS[side].set_23);
        link_send_command(LINK_CHANNELS[side].set_20);
    }
    for (const Side side : SIDES)
        link_send_command(LINK_CHANNELS[side].limit, records[side].pressure_limit);
    svc_select_cuffs(records.right.cuff_code | records.left.cuff_code);
    link_send_nibbles(records.right.trace.nibble, records.left.trace.nibble);
    link_send_command(LINK_CMD_51);
}

Ending paircuff_run_pair(PairCuff& program, const BySide<PairCuffRecord>& records) {
    BySide<Trace>& traces = program.pair.traces;
    // PairCuff::has() reads this copy, so it has to be filled before either screen runs.
    program.records = records;
    screen_offer_timer(records.right.options);
    for (const Side side : SIDES) trace_configure(traces[side], records[side].trace);

    // The module is set up anew each time this is called, before the live screen opens.
    const auto acquire = [&] {
        set_up_module(records);
        return paircuff_live(program);
    };
    // The right record's scale flag decides whether the gains are of the earlier kind; without it
    // the settings stay as they were loaded.
    const auto remap = [&] {
        if ((records.right.scale & SCALE_EARLIER_GAINS) != 0) settings_remap(traces.right.settings);
    };
    const auto void_outputs = [&] {
        for (const Side side : SIDES) output_void_if_deleted(traces[side].test);
    };
    // The lambdas hold references to locals and to the records, so they may be used only until
    // this call returns.
    const Ending ending =
        dual_take_tests(program.pair, {.probe_codes = PPG_PROBES,
                                       .acquire = acquire,
                                       .review = [&] { return paircuff_review(program); },
                                       .after_loading = remap,
                                       .before_saving = void_outputs});
    test_legacy_fixup(traces.right.test);  // the next pair takes over its gain
    return ending;
}

}  // namespace

PROGRAM_ENTRY int paircuff_main(Arguments arguments) {
    PairCuff program;
    // std::ref keeps the handler on this very program. Without it bind_front would store a copy,
    // and the screens would work on another Pair than the one given to dual_run.
    return dual_run<PairCuffRecord>(program.pair, arguments,
                                    std::bind_front(paircuff_run_pair, std::ref(program)));
}
