// Any report against any protocol. The input is a list of changes to a report and a protocol that
// match, so that the fuzzer starts inside the matchers and not in front of the magic.

#include "archive/identify/identify.h"

#include <cstdlib>
#include <filesystem>

#include "archive/identify/text_matching.h"
#include "common/records/menu_tree.h"
#include "platform/files.h"
#include "sample/installation.h"
#include "sample/menu_builder.h"
#include "sample/protocol_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int PROTOCOL = 1;

struct Change {
    static constexpr uint8_t FIRST_CUT = 254;

    uint8_t kind = 0;  // even for the report, odd for the protocol; the last two cut the file short
    U16 offset;
    uint8_t value = 0;
};

struct Drive {
    std::string folder = std::filesystem::temp_directory_path() / "station-XXXXXX";

    Drive() {
        if (mkdtemp(folder.data()) == nullptr || !install_bare_station(folder)) std::abort();
        File::create(MENU_TREE_PATH)
            .write(menu_file_bytes(submenu("", {study_entry("", PROTOCOL)})));
    }
    ~Drive() { std::filesystem::remove_all(folder); }
};

Bytes matching_protocol() {
    const TimerSiteBlock site = {.flags = TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS};
    ProtocolBuilder protocol("");
    protocol.add("",
                 PairVolumeRecord{.place = {'A', 1}, .settings = {.waveform = {0, 0, "\x09\x0A"}}});
    protocol.add("", RefillRecord{.place = {'B', 1}, .waveform = {0, 0, "\x0B\x09"}});
    protocol.add("", DopplerRecord{.place = {'C', 1}, .waveform = {0, 0, "\x0D\x09"}});
    protocol.add("", SoloCuffRecord{.place = {'A', 1}});
    protocol.add("", TextRecord{});
    protocol.add("", HeatRecord{});
    protocol.add("", TimerRecord{.timer_flags = site.flags, .sites = {site, site}});
    protocol.add("", NoteRecord{});
    protocol.add("", GraphicRecord{});
    protocol.add("", LinesRecord{});
    protocol.add_page_header({});
    return protocol.bytes();
}

// The sections lie in the zeros after the header.
Bytes matching_report() {
    ReportHeader header{.magic = REPORT_MAGIC,
                        .channels = {{{1}, {1}, {1}}},
                        .value_labels = {{{1}}},
                        .text_index_offset = REPORT_HEADER_SIZE,
                        .text_count = 8,
                        .graphic_index_offset = REPORT_HEADER_SIZE + 200,
                        .graphic_count = 1,
                        .line_chain_offset = REPORT_HEADER_SIZE + 300};
    Bytes report(REPORT_HEADER_SIZE + 400);
    std::ranges::copy(bytes_of(header), report.begin());
    const LineBlockHeader lines = {LINE_BLOCK_LINES, 0, 2, header.line_chain_offset};
    std::ranges::copy(bytes_of(lines), &report[header.line_chain_offset]);
    return report;
}

void make_change(const Change& change, Bytes& file) {
    if (file.empty()) return;
    const size_t offset = change.offset % file.size();
    if (change.kind >= Change::FIRST_CUT) {
        file.resize(offset);
    } else {
        file[offset] = change.value;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Drive drive;
    Bytes content = matching_report();
    Bytes protocol = matching_protocol();
    for (size_t at = 0; at + sizeof(Change) <= size; at += sizeof(Change)) {
        Change change;
        std::copy_n(data + at, sizeof(Change), bytes_of(change).begin());
        make_change(change, change.kind % 2 == 0 ? content : protocol);
    }
    File::create(protocol_path(PROTOCOL)).write(protocol);

    const std::optional<ArchivedReport> report = archived_report_parse(content);
    if (!report) return 0;
    StudyCatalog catalog;
    const std::optional<int> study = identified_study_number(*report, catalog);
    if (!study || (size == 0 && study != PROTOCOL)) std::abort();

    const ProtocolRecords& loaded = *catalog.studies.at(0).protocol;
    for (const FoundNote& note : ident_find_notes(*report, loaded)) {
        if (loaded.records.at(note.record - 1).head.record_type != STUDY_REC_NOTE) std::abort();
    }
    return 0;
}
