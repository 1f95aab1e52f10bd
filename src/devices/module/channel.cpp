/*
 * Turns a simulated patient's signal into the words that a channel sends. Commands set the sensor,
 * gain, baseline and cuff behaviour, advance moves the cuff through time, and word takes a sample
 * from the resulting state. A finished inflate is passed from advance to word through a flag, so
 * one sample gives way to a volume report.
 */
#include "devices/module/channel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/link/commands.h"
#include "common/link/packet.h"
#include "devices/module/patient.h"

namespace {

constexpr std::array<double, 11> GAINS = {0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16};
constexpr double LEVELS_AT_GAIN_1 = 40;
constexpr int TOP_LEVEL = 255;

// A pulse volume cuff has to sit on the limb to pick anything up.
constexpr double SNUG_CUFF_MMHG = 50;
constexpr int STATUS_WORD = 0x2000;
constexpr double VOLUME_COUNTS_PER_MMHG = 3.2;

constexpr int TRANSDUCER_ZERO = 0x80;
constexpr int TRANSDUCER_COUNTS_PER_MMHG = 10;

double signal(const Channel& channel, double time) {
    const double pulse = pulse_strength(channel.cuff.mmhg, channel.systolic_mmhg);
    switch (channel.sensor) {
    case Channel::Sensor::refill: return venous_filling(time - channel.refill_started);
    case Channel::Sensor::doppler: return pulse * doppler_velocity(time);
    case Channel::Sensor::pulse_volume:
        // The signal grows with cuff pressure up to 50 mmHg: at 25 it is halved, and above 50 this
        // factor stays 1.
        return pulse * std::min(channel.cuff.mmhg / SNUG_CUFF_MMHG, 1.0) * volume_pulse(time);
    default: return pulse * volume_pulse(time);
    }
}

}  // namespace

void Channel::obey(uint8_t command, uint8_t parameter) {
    switch (command) {
    case LINK_CMD_L_SEL_PPG: sensor = Sensor::ppg; break;
    case LINK_CMD_L_SEL_REFILL: sensor = Sensor::refill; break;
    case LINK_CMD_L_SEL_PULSE: sensor = Sensor::pulse_volume; break;
    case LINK_CMD_L_SEL_DOPPLER: sensor = Sensor::doppler; break;
    case LINK_CMD_L_SEL_ALIGN: sensor = Sensor::alignment; break;
    case LINK_CMD_L_SET_20: cuff.bleeds = true; break;
    case LINK_CMD_L_SET_21: cuff.bleeds = false; break;
    case LINK_CMD_L_BASELINE: baseline = parameter; break;
    case LINK_CMD_L_TARGET: cuff.target_mmhg = parameter; break;
    default:
        // Codes below the first sensor command are gains, and the distance from gain 0 becomes the
        // index into GAINS. Higher codes that have no case are ignored.
        if (command < LINK_CMD_L_SEL_PPG) gain = command - LINK_CMD_L_GAIN_0;
    }
}

void Channel::advance(double seconds) {
    if (cuff.advance(seconds) && sensor == Sensor::pulse_volume) volume_to_report = true;
}

int16_t Channel::word(double time) {
    // Tested first, so a pending volume report waits until another sensor is selected.
    if (sensor == Sensor::alignment) {
        return LINK_ALIGN_ORIGIN + TRANSDUCER_ZERO +
               std::lround(cuff.mmhg * TRANSDUCER_COUNTS_PER_MMHG);
    }
    if (volume_to_report) {
        volume_to_report = false;
        // 50 mmHg gives 160, or 0xA0, and the word 0x20A0. The flag is cleared above, so the
        // report is sent once.
        return STATUS_WORD | std::lround(cuff.mmhg * VOLUME_COUNTS_PER_MMHG);
    }
    // A sample beyond the chart is marked, at the edge that it went over.
    const long level = baseline + std::lround(signal(*this, time) * GAINS[gain] * LEVELS_AT_GAIN_1);
    // With baseline 100, a signal of 0.5 at gain index 4 gives 100 + 0.5 * 2 * 40 = 140. At index
    // 10 it gives 420 and becomes the marker.
    if (level > TOP_LEVEL) return LINK_SAMPLE_MARKER;
    return level < 0 ? LINK_SAMPLE_MARKER + 1 : level;
}
