// Any bytes as a protocol and its tests. The report keeps its patient, and what it points to lies
// within it; a run that fails leaves it as it was.

#include <cstdlib>

#include "common/records/paths.h"
#include "common/records/study_layout.h"
#include "inputs.h"
#include "pagegen/run.h"
#include "platform/host/drives.h"
#include "sample/installation.h"
#include "sample/protocol_builder.h"
#include "scratch_folder.h"

namespace {

using namespace page_input;

constexpr int SAMPLES_PER_MARKER_BYTE = 8;

// Those that a protocol's list holds before its page header.
constexpr std::array PLACED_TYPES = {
    STUDY_REC_PAIR_VOLUME, STUDY_REC_SOLO_CUFF, STUDY_REC_TEXT,      STUDY_REC_GRAPHIC,
    STUDY_REC_PAIR_PHOTO,  STUDY_REC_DOPPLER,   STUDY_REC_FORMULA,   STUDY_REC_SOLO_VOLUME,
    STUDY_REC_SOLO_PHOTO,  STUDY_REC_NOTE,      STUDY_REC_PAIR_CUFF, STUDY_REC_REFILL,
    STUDY_REC_HEAT,        STUDY_REC_TIMER,     STUDY_REC_LINES};

struct Drive {
    ScratchFolder folder;

    Drive() {
        if (!install_bare_station(folder.path)) std::abort();
        drive_mount('C', folder.path);
    }
};

void require(bool holds) {
    if (!holds) std::abort();
}

void write(const std::string& path, std::span<const uint8_t> content) {
    require(File::create(path).write(content));
}

void take(std::span<const uint8_t>& input, std::span<uint8_t> into) {
    const size_t count = std::min(input.size(), into.size());
    std::copy_n(input.begin(), count, into.begin());
    input = input.subspan(count);
}

std::optional<size_t> sample_position_offset(StudyRecordType type) {
    switch (type) {
    case STUDY_REC_PAIR_VOLUME:
        return offsetof(PairVolumeRecord, settings.waveform.sample_position);
    case STUDY_REC_SOLO_VOLUME:
        return offsetof(SoloVolumeRecord, settings.waveform.sample_position);
    case STUDY_REC_PAIR_PHOTO: return offsetof(PairPhotoRecord, waveform.sample_position);
    case STUDY_REC_SOLO_PHOTO: return offsetof(SoloPhotoRecord, waveform.sample_position);
    case STUDY_REC_REFILL: return offsetof(RefillRecord, waveform.sample_position);
    case STUDY_REC_DOPPLER: return offsetof(DopplerRecord, waveform.sample_position);
    default: return std::nullopt;
    }
}

// The letter of a channel or a pressure, and where a channel's samples go.
void place_in_header(StudyRecord& record, TestDataRecord& test) {
    const StudyRecordType type = record.head.record_type;
    // Every test's placement follows the head of its record.
    char& letter = reinterpret_cast<char&>(bytes_of(record)[sizeof(RecordHead)]);
    if (type == STUDY_REC_SOLO_CUFF || type == STUDY_REC_PAIR_CUFF) {
        letter = 'A' + static_cast<uint8_t>(letter) % REPORT_VALUE_LABELS;
    }
    const std::optional<size_t> position_at = sample_position_offset(type);
    if (!position_at) return;
    letter = 'A' + static_cast<uint8_t>(letter) % REPORT_CHANNELS;
    const U16 position = *record_at<U16>(bytes_of(record), *position_at) %
                         (TEST_MAX_SAMPLES / SAMPLES_PER_MARKER_BYTE) * SAMPLES_PER_MARKER_BYTE;
    std::ranges::copy(bytes_of(position), bytes_of(record).begin() + *position_at);
    test.flags &= ~TEST_DELETED;
}

template <class Layout, class Change>
StudyRecord with(const StudyRecord& record, const Change& change) {
    Layout layout = record.as<Layout>();
    change(layout);
    return std::bit_cast<StudyRecord>(layout);
}

// An empty condition never holds, and a line without its first x is not in use. "1" is both.
template <size_t Width>
void fill_if_empty(Text<Width>& formula) {
    if (formula.empty()) formula = "1";
}

// So that what the record makes is on the page: a type that the page knows, a channel's letter and
// sample position, a condition, a line in use, a picture of the kind that the page takes.
void make_placeable(StudyRecord& record, TestDataRecord& test) {
    StudyRecordType& type = record.head.record_type;
    if (std::ranges::find(PLACED_TYPES, type) == PLACED_TYPES.end()) {
        type = PLACED_TYPES[type % PLACED_TYPES.size()];
    }
    place_in_header(record, test);
    switch (type) {
    case STUDY_REC_TEXT:
        record = with<TextRecord>(record, [](auto& text) { fill_if_empty(text.text_condition); });
        break;
    case STUDY_REC_GRAPHIC:
        record = with<GraphicRecord>(record, [](auto& graphic) {
            fill_if_empty(graphic.graphic_condition);
            graphic.graphic_kind = 0;
        });
        break;
    case STUDY_REC_LINES:
        record = with<LinesRecord>(record, [](auto& lines) {
            fill_if_empty(lines.lines_condition);
            fill_if_empty(lines.lines[0].x1);
        });
        break;
    case STUDY_REC_NOTE:
        record = with<NoteRecord>(record, [](auto& note) {
            if ((note.note_flags & NOTE_MODE_MASK) == NOTE_MODE_INVALID) note.note_flags ^= 1;
        });
        break;
    default: break;
    }
}

// Exam 1 is built; exam 2 is the same patient's. A record's second byte says which has its test.
void write_protocol_and_tests(std::span<const uint8_t> input) {
    ProtocolBuilder protocol("Fuzz");
    for (int index = 1; index <= MOST_RECORDS; ++index) {
        StudyRecord record;
        TestDataRecord test{.study_file = study_file_name("1")};
        take(input, bytes_of(record));
        take(input, bytes_of(test).subspan(TEST_START, TEST_START_SIZE));
        take(input, bytes_of(test).last(TEST_END_SIZE));
        // Any pressure is as good as another.
        std::copy_n(test.samples.begin(), SAMPLES_GIVEN, test.values.begin());
        if ((record.head.zero & TAKEN_AS_GIVEN) == 0) make_placeable(record, test);
        protocol.add(record.head.page_name.view(), record);
        for (const int exam : {1, 2}) {
            const bool missing = (record.head.zero & exam) != 0;
            write(std::string(DATA_DIR) + std::to_string(index) + '.' + std::to_string(exam),
                  bytes_of(test).first(missing ? 0 : TEST_DATA_SIZE));
        }
    }
    write(protocol_path(1), protocol.bytes());
}

void check_page(const ReportHeader& header, size_t file_size) {
    require(header.label_pool.back() == '\0');
    require(header.line_chain_offset + sizeof(LineBlockHeader) <= file_size);
    for (const ChannelSlot& slot : header.channels) {
        require(slot.first_sample % 8 == 0);
        require(slot.first_sample + slot.sample_count <= TEST_MAX_SAMPLES);
        require(slot.title_1 < LABEL_POOL_SIZE && slot.title_2 < LABEL_POOL_SIZE);
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// Inputs have their full length from the start. Left to grow, they would not reach the first test
// for minutes.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned) {
    const size_t full = std::min(SIZE, max_size);
    std::fill(data + std::min(size, full), data + full, 0);
    return LLVMFuzzerMutate(data, full, full);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Drive drive;
    const ReportHeader before{.patient = {.patient_name = "DOE", .extra_field_4 = "Last field"}};
    write("C:\\DATA\\1.PDF", bytes_of(before));
    write("C:\\DATA\\2.PDF", bytes_of(before));
    write("C:\\DATA\\0.1",
          bytes_of(TestDataRecord{.study_file = study_file_name("1"), .capture_time = 1000}));
    write_protocol_and_tests({data, size});

    const int exit_code =
        pagegen_run(DATA_DIR, "1", [](int record) { return std::string(record - 1, '%'); });

    File report = File::open("C:\\DATA\\1.PDF");
    ReportHeader after;
    require(report.read_exactly(bytes_of(after)));
    require(std::ranges::equal(bytes_of(after.patient), bytes_of(before.patient)));
    if (exit_code == PAGEGEN_DONE) {
        check_page(after, report.size());
    } else {
        require(std::ranges::equal(bytes_of(after), bytes_of(before)));
    }
    return 0;
}
