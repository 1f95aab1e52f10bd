#include "common/records/import_file.h"

#include "platform/files.h"

namespace {

constexpr size_t HEAD_RECORDS = 3;

using ImportRecord = Text<IMPORT_RECORD_SIZE>;

}  // namespace

ImportHeadRead import_head_in(std::string_view path) {
    File file = File::open(path);
    if (!file) {
        return {file.status() == FileStatus::not_found ? ImportRead::absent : ImportRead::unopened};
    }
    std::array<ImportRecord, HEAD_RECORDS> records;
    const std::optional<size_t> count = file.read(bytes_of(records));
    if (!count) return {ImportRead::unreadable};
    if (*count < sizeof records) return {ImportRead::too_short};
    return {ImportRead::read, {records[0].view(), records[1].view(), records[2].view()}};
}

bool import_is_patients(const ImportHead& imported, std::string_view name, std::string_view id) {
    const std::string_view imported_name = imported.name.view();
    const std::string_view imported_id = imported.id.view();
    if (imported_name.empty()) return false;
    if (imported_id.empty()) return name == imported_name;
    return name.starts_with(imported_name) && id == imported_id;
}
