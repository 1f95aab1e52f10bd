// A damaged report file. Random bytes seldom get past the header's checks, so the input is a list
// of changes to a sound report.

#include "rendering.h"

namespace {

struct Change {
    U16 place;
    U16 value;
};

std::vector<uint8_t> sound_report() {
    write_full_page_pictures();
    ReportBuilder report = full_page();
    for (ChannelSlot& slot : report.header.channels) slot.sample_count = 8;  // quicker to draw
    return report.bytes();
}

// Any value of a sample or a mark is as good as another, so the changes pass them by.
size_t offset_of(size_t place, size_t file_size) {
    constexpr size_t FIRST_PASSED = offsetof(ReportHeader, sample_bytes) + 8;
    constexpr size_t PASSED = offsetof(ReportHeader, value_labels) - FIRST_PASSED;
    const size_t offset = place % (file_size - PASSED - 1);
    return offset < FIRST_PASSED ? offset : offset + PASSED;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDrive drive;
    static const std::vector<uint8_t> sound = sound_report();
    std::vector<uint8_t> file = sound;
    const std::span changes(reinterpret_cast<const Change*>(data), size / sizeof(Change));
    for (const Change& change : changes) {
        std::ranges::copy(bytes_of(change.value), &file[offset_of(change.place, file.size())]);
    }
    // A byte left over cuts the file short.
    if (size % sizeof(Change) == 1) file.resize(file.size() - 3 * data[size - 1]);
    render_report(file);
    return 0;
}
