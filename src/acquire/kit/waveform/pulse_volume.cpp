/*
 * Handles the cuff side of a pulse volume test: the module's set-up for both channels, and the
 * pressure and volume readouts under a pane. pulse_volume_draw_labels builds the readouts from the
 * settings, so it has to run before anything is drawn with them. After that they show either live
 * readings or, through pulse_volume_show_cursor, the values of a recorded test.
 */
#include "acquire/kit/waveform/pulse_volume.h"

#include "acquire/kit/study/screen.h"

void pulse_volume_set_up(const BySide<VolumeSettings>& settings) {
    for (const Side side : SIDES) {
        const ChannelCommands& channel = LINK_CHANNELS[side];
        const VolumeSettings& cuff = settings[side];
        // The mode decides both the choice of set_22 or set_23 and which target is sent, so one
        // flag keeps the two matched.
        const bool alternate = cuff.inflate_mode == InflateMode::alternate_target;
        link_send_command(channel.select_pulse);
        link_send_calibration(side);
        link_send_command(alternate ? channel.set_22 : channel.set_23);
        link_send_command(channel.target,
                          alternate ? cuff.alternate_target_mmhg : cuff.target_mmhg);
        link_send_command(channel.set_21);
        link_send_command(channel.set_17);
    }
    for (const Side side : SIDES)
        link_send_command(LINK_CHANNELS[side].limit, settings[side].pressure_limit);
}

void pulse_volume_draw_labels(PulseVolume& pulse, Side pane) {
    const VolumeSettings& settings = pulse.settings;
    // The settings hold the limit without LINK_LIMIT_OFFSET_MMHG, and the module gets it that way;
    // the readout takes it with the offset added.
    pulse.pressure = {CUFF_READOUTS[pane], settings.cuff_range.min, settings.cuff_range.max,
                      settings.pressure_limit + LINK_LIMIT_OFFSET_MMHG};
    pulse.volume = {SCALED_READOUTS[pane], settings.status_range.min, settings.status_range.max};
    screen_label_cuff(pane);
    screen_label(SIDE_OFFSETS[pane] + 146, 226, "cc");
    if (settings.trace.gain_kind == GAIN_KIND_MMHG)
        screen_label(SIDE_OFFSETS[pane] + 104, 210, "mmHg/20mm");
}

void pulse_volume_forget_readouts(PulseVolume& pulse) {
    pulse.pressure.shown = pulse.volume.shown = NO_READING;
}

void pulse_volume_show_cursor(PulseVolume& pulse, const TestDataRecord& test) {
    // The volume is one figure for the whole test, so a move of view_end changes only the
    // pressure.
    vga_draw_readout(pulse.pressure, test.value_at(test.view_end));
    vga_draw_scaled_readout(pulse.volume, test.status_value);
}

void pulse_volume_set_cuff(const PulseVolume& pulse, CuffControl& cuffs, Side side) {
    cuff_set_modes(cuffs, side, pulse.settings.inflate_mode, pulse.settings.manual_deflate != 0);
}
