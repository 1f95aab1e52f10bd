// Any bytes as a report file, less its samples and marks: any value of those is as good as another,
// so they are left out of the input and filled with a pulse that has some marked samples.

#include "inputs.h"
#include "rendering.h"

namespace {

using namespace report_input;

// A channel of the input draws no more than these. Every path of the waveforms is taken by a few
// samples, and each one more costs the printer a column of dots down the whole box.
constexpr int MOST_SAMPLES_DRAWN = 40;

std::vector<uint8_t> pulse_with_marks() {
    constexpr int PERIOD = 37;
    constexpr int MARKED_EVERY = 29;
    ReportHeader header;
    for (int at = 0; at < TEST_MAX_SAMPLES; ++at) {
        header.sample_bytes[at] = at % PERIOD * UINT8_MAX / (PERIOD - 1);
        if (at % MARKED_EVERY == 0) header.marker_bits[at / 8] |= 0x80 >> at % 8;
    }
    const auto bytes = bytes_of(header).subspan(SAMPLES_AT, SAMPLE_AREA);
    return {bytes.begin(), bytes.end()};
}

void shorten_channels(std::vector<uint8_t>& file) {
    if (file.size() < sizeof(ReportHeader)) return;
    ReportHeader header;
    std::ranges::copy(std::span(file).first(sizeof header), bytes_of(header).begin());
    for (ChannelSlot& slot : header.channels) {
        slot.sample_count = std::min<int>(slot.sample_count, MOST_SAMPLES_DRAWN);
    }
    std::ranges::copy(bytes_of(header), file.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDrive drive;
    static const std::vector<uint8_t> samples = pulse_with_marks();
    const std::span input(data, size);
    std::vector<uint8_t> file(input.begin(), input.begin() + std::min(size, SAMPLES_AT));
    if (size >= SAMPLES_AT) {
        file.insert(file.end(), samples.begin(), samples.end());
        file.insert(file.end(), input.begin() + SAMPLES_AT, input.end());
    }
    shorten_channels(file);
    render_report(file);
    return 0;
}
