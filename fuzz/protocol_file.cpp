// Any bytes as a protocol file. Whatever is accepted fits the screen and the report's fields.

#include <cstdlib>

#include "exam/store/protocol.h"

namespace {

void check(std::span<const uint8_t> content) {
    std::optional<ProtocolPages> protocol = study_parse(content);
    if (!protocol) return;
    if (protocol->rows.size() > STUDY_MAX_RECORDS) std::abort();

    ImportedFields imported{"NAME", "ID"};
    imported.records.fill(std::string(80, 'x'));
    PatientFields& fields = protocol->fields;
    FieldTexts values;
    patient_fields_prepare(fields, values, imported, std::nullopt);
    const PatientBlock patient = patient_block(fields, values);
    const FieldTexts stored = patient_stored_texts(patient);
    for (int i = 0; i < PATIENT_FIELDS; ++i) {
        const size_t limit = fields[i].max_length;
        if (fields[i].label.size() > limit || stored[i].size() > limit) std::abort();
    }
    patient_fields_prepare(fields, values, std::nullopt, patient_carry_over(fields, patient));
}

// With a header and right checksums, so that the fuzzer gets as far as the records.
std::vector<uint8_t> sealed(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> file;
    const auto append = [&](auto record) {
        record.checksum = sum_before_checksum(record);
        std::ranges::copy(bytes_of(record), std::back_inserter(file));
    };
    append(StudyHeaderRecord{.record_count = bytes.size() / STUDY_RECORD_SIZE});
    for (; bytes.size() >= STUDY_RECORD_SIZE; bytes = bytes.subspan(STUDY_RECORD_SIZE)) {
        StudyRecord record;
        std::ranges::copy(bytes.first(STUDY_RECORD_SIZE), bytes_of(record).begin());
        append(record);
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check({data, size});
    check(sealed({data, size}));
    return 0;
}
