// Any report against any protocol. The input picks a report of the sample that PAGEGEN built from
// its protocol, and lists changes to the two, so that the fuzzer starts inside the matchers and
// not in front of the magic.

#include "archive/identify/identify.h"

#include <cstdlib>

#include "archive/identify/text_matching.h"
#include "common/records/menu_tree.h"
#include "inputs.h"
#include "platform/files.h"
#include "sample/installation.h"
#include "sample/menu_builder.h"
#include "sample/protocol_builder.h"
#include "scratch_folder.h"
#include "seeds/exams.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int PROTOCOL = 1;

struct Change {
    static constexpr uint8_t FIRST_CUT = 254;

    uint8_t kind = 0;  // even for the report, odd for the protocol; the last two cut the file short
    U16 offset;
    uint8_t value = 0;
};

// The report's samples and marks are left out of the changes: identifying looks at neither.
struct Pair {
    Bytes report;
    Bytes protocol;
    Bytes samples;

    Bytes whole_report() const {
        using namespace report_input;
        if (report.size() < SAMPLES_AT) return report;
        Bytes whole(report.begin(), report.begin() + SAMPLES_AT);
        whole.insert(whole.end(), samples.begin(), samples.end());
        whole.insert(whole.end(), report.begin() + SAMPLES_AT, report.end());
        return whole;
    }
};

Pair pair_of(const Bytes& report, Bytes protocol) {
    using namespace report_input;
    const auto samples = std::span(report).subspan(SAMPLES_AT, SAMPLE_AREA);
    Bytes rest(report.begin(), report.begin() + SAMPLES_AT);
    rest.insert(rest.end(), report.begin() + SAMPLES_AT + SAMPLE_AREA, report.end());
    return {std::move(rest), std::move(protocol), {samples.begin(), samples.end()}};
}

// Each protocol of the sample, with the report of an exam taken on it. The menu then holds one
// study, whose protocol each input writes.
struct Drive {
    ScratchFolder folder;
    std::vector<Pair> pairs;

    Drive() {
        if (!install_sample(folder.path)) std::abort();
        int number = 0;
        for (Bytes& protocol : seed_protocols()) {
            const Bytes report = built_report(++number);
            if (report.size() < sizeof(ReportHeader)) std::abort();
            pairs.push_back(pair_of(report, std::move(protocol)));
        }
        File::create(MENU_TREE_PATH)
            .write(menu_file_bytes(submenu("", {study_entry("", PROTOCOL)})));
    }
};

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
    if (size == 0) return 0;
    Pair pair = drive.pairs[data[0] % drive.pairs.size()];
    for (size_t at = 1; at + sizeof(Change) <= size; at += sizeof(Change)) {
        Change change;
        std::copy_n(data + at, sizeof(Change), bytes_of(change).begin());
        make_change(change, change.kind % 2 == 0 ? pair.report : pair.protocol);
    }
    File::create(protocol_path(PROTOCOL)).write(pair.protocol);

    const std::optional<ArchivedReport> report = archived_report_parse(pair.whole_report());
    if (!report) return 0;
    StudyCatalog catalog;
    const std::optional<int> study = identified_study_number(*report, catalog);
    // Unchanged, the report is known for its protocol's.
    if (!study || (size < 1 + sizeof(Change) && study != PROTOCOL)) std::abort();

    const ProtocolRecords& loaded = *catalog.studies.at(0).protocol;
    for (const FoundNote& note : ident_find_notes(*report, loaded)) {
        if (loaded.records.at(note.record - 1).head.record_type != STUDY_REC_NOTE) std::abort();
    }
    return 0;
}
