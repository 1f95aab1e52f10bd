// SOLOCUFF: the pressure at which the pulse returns, at one site.

#include "acquire/solocuff/solocuff.h"

#include "acquire/kit/study/earlier_scale.h"
#include "acquire/kit/study/screen.h"
#include "common/link/command_sender.h"

namespace {

// Each side gets its PPG selection and calibration ahead of its three set commands. The pressure
// limits wait for a second pass, when both sides have been through the first, and LINK_CMD_51
// closes the sequence.
void set_up_module(const SoloCuffRecord& record) {
    for (const Side side : SIDES) {
        const ChannelCommands& channel = LINK_CHANNELS[side];
        link_send_command(channel.select_ppg);
        link_send_calibration(side);
        link_send_command(channel.set_23);
        link_send_command(channel.set_20);
        link_send_command(channel.set_17);
    }
    for (const Side side : SIDES)
        link_send_command(LINK_CHANNELS[side].limit, record.pressure_limit);
    link_send_command(LINK_CMD_51);
}

// The record comes by value because it is amended here before anything is configured from it.
Ending solocuff_run_test(SoloCuff& program, SoloCuffRecord record) {
    if ((record.scale & SCALE_EARLIER_GAINS) != 0) {
        record.probe_code = probe_from_earlier_scale(record.probe_code);
        settings_remap(record.trace);
    }
    // A mode other than automatic becomes manual, so the screens have just two modes to deal with,
    // whatever number the record held.
    if (record.cuff.inflate_mode != InflateMode::automatic)
        record.cuff.inflate_mode = InflateMode::manual;
    // Stored after the remapping and the choice of mode, so that the live and review screens find
    // the amended values.
    program.record = record;
    trace_configure(program.single.trace, record.trace);
    set_up_module(record);
    screen_offer_timer(record.options);
    return single_take_test(
        program.single, [&] { return solocuff_live(program); },
        [&] { return solocuff_review(program); });
}

}  // namespace

PROGRAM_ENTRY int solocuff_main(Arguments arguments) {
    SoloCuff program;
    return single_run<SoloCuffRecord>(program.single, arguments,
                                      std::bind_front(solocuff_run_test, std::ref(program)));
}
