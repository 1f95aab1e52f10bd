// Any bytes as a protocol and its tests. The report keeps its patient, and what it points to lies
// within it; a run that fails leaves it as it was.

#include <cstdlib>
#include <filesystem>

#include "common/records/paths.h"
#include "pagegen/run.h"
#include "platform/host/drives.h"
#include "sample/installation.h"
#include "sample/protocol_builder.h"

namespace {

constexpr int MOST_RECORDS = 4;
constexpr size_t TEST_START_SIZE = 100;  // the settings and the first samples
constexpr size_t TEST_END_SIZE = TEST_DATA_SIZE - offsetof(TestDataRecord, output_text);
constexpr size_t INPUT_SIZE = MOST_RECORDS * (STUDY_RECORD_SIZE + TEST_START_SIZE + TEST_END_SIZE);

// In memory where the host has such a place, so that flushing costs nothing.
struct Drive {
    std::string folder =
        std::filesystem::exists("/dev/shm") ? "/dev/shm/pageXXXXXX" : "/tmp/pageXXXXXX";

    Drive() {
        if (mkdtemp(folder.data()) == nullptr || !install_bare_station(folder)) std::abort();
        drive_mount('C', folder);
    }
    ~Drive() { std::filesystem::remove_all(folder); }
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

// Exam 1 is built; exam 2 is the same patient's. A record's second byte says which has its test.
void write_protocol_and_tests(std::span<const uint8_t> input) {
    ProtocolBuilder protocol("Fuzz");
    for (int index = 1; index <= MOST_RECORDS; ++index) {
        StudyRecord record;
        TestDataRecord test{.study_file = study_file_name("1")};
        take(input, bytes_of(record));
        take(input, bytes_of(test).subspan(sizeof(test.study_file), TEST_START_SIZE));
        take(input, bytes_of(test).last(TEST_END_SIZE));
        // A blank record is harmless, so that most runs get as far as writing the report.
        if (record.head.record_type == 0) record.head.record_type = STUDY_REC_FORMULA;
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
    const size_t full = std::min(INPUT_SIZE, max_size);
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
