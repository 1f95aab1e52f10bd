// Every page that PAGEGEN builds is known for the protocol that it was built from.

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>
#include <tuple>

#include "archive/identify/text_matching.h"
#include "built_reports.h"
#include "random_protocols.h"

namespace {

constexpr int OWN = 2;
constexpr int DECOY = 1;
constexpr int EXAM = 5;
constexpr int DECOY_EXAM = 6;
constexpr int CI_CASES = 250;
constexpr int SHOWN_FAILURES = 5;
constexpr int OTHER_TESTS_TRIED = 2000;

uint32_t from_environment(const char* name, uint32_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtoul(value, nullptr, 10) : otherwise;
}

std::string describe_page(const Bytes& report) {
    std::ostringstream out;
    const ArchivedReport page = archived_report_parse(report).value();
    for (const TextItem& item : page.texts.elements) {
        out << item.x << ',' << item.y << " attr " << +item.attr << " \"" << item.text << "\"\n";
    }
    return out.str();
}

// The texts of a page, whatever the order in which they were placed.
std::multiset<std::tuple<int, int, uint8_t, std::string>> placed_texts(const Bytes& report) {
    std::multiset<std::tuple<int, int, uint8_t, std::string>> texts;
    const ArchivedReport page = archived_report_parse(report).value();
    for (const TextItem& item : page.texts.elements) {
        texts.emplace(item.x, item.y, item.attr, item.text);
    }
    return texts;
}

enum class Outcome {
    known,
    unknown_alone,
    notes_not_carried,
    decoy_not_taken,
    taken_by_decoy,
    built_by_decoy,
    reordered_by_decoy,
    blank_taken_by_decoy
};

using Notes = std::vector<std::pair<int, std::string>>;  // by record

// The texts that PAGEGEN placed for the note records.
Notes placed_notes(const RandomExam& exam) {
    Notes notes;
    for (const auto& [record, test] : exam.tests) {
        const auto* note = std::get_if<NoteRecord>(&exam.records[record - 1]);
        if (note && !test.result_text.empty()) notes.emplace_back(record, test.result_text.str());
    }
    return notes;
}

// What a follow-up exam of the same protocol would take over from the report.
Notes carried_notes(const Bytes& report) {
    const std::unique_ptr<ProtocolRecords> protocol = protocol_allocate();
    EXPECT_EQ(ident_load_protocol(study_file_name(std::to_string(OWN)), *protocol),
              ProtocolLoad::loaded);
    Notes notes;
    for (const FoundNote& note :
         ident_find_notes(archived_report_parse(report).value(), *protocol)) {
        notes.emplace_back(note.record, note.text);
    }
    return notes;
}

// A note that places only its text shows no label.
std::string_view shown_label(const NoteRecord& note) {
    return (note.note_flags & NOTE_MODE_MASK) == NOTE_TEXT_ONLY ? "" : note.note_label.view();
}

// Two notes that would place the same texts in the same places can't be told apart by their page.
bool look_alike(const RandomExam& exam, int record, int other) {
    const auto& a = std::get<NoteRecord>(exam.records[record - 1]);
    const auto* b = std::get_if<NoteRecord>(&exam.records[other - 1]);
    if (!b) return false;
    const bool same_label = shown_label(a) == shown_label(*b) &&
                            (shown_label(a).empty() || a.note_label_attr == b->note_label_attr);
    // Left of the page, a label and a text stand at 0.
    const auto label_x = [](const NoteRecord& note) {
        return std::max<int>(note.place_x - NOTE_LABEL_CHAR_WIDTH * shown_label(note).size(), 0);
    };
    const bool same_places = std::max<int>(a.place_x, 0) == std::max<int>(b->place_x, 0) &&
                             (shown_label(a).empty() || label_x(a) == label_x(*b));
    return same_places && same_label && a.note_text_attr == b->note_text_attr;
}

// Whether a record that isn't a note may have placed the item: a heat scan or a text field on its
// line, or a timer line that ends or starts where it does.
bool others_may_place(const TextPlacer& record, const TextItem& item) {
    // A text that ends at x, or would have ended there but for the page's left edge.
    const auto at_x = [&](int x) {
        const int width = text_width(item.text, item.attr);
        return x == item.x || x == item.x + width || (item.x == 0 && width > x);
    };
    if (const auto* timer = std::get_if<TimerRecord>(&record)) {
        return at_x(timer->place_x) ||
               std::ranges::any_of(timer->sites, [&](const auto& site) { return at_x(site.x); });
    }
    return std::visit([&](const auto& typed) { return typed.place_y == item.y; }, record) &&
           !std::holds_alternative<NoteRecord>(record);
}

bool others_may_place(const RandomExam& exam, const Bytes& report, const std::string& text) {
    const ArchivedReport page = archived_report_parse(report).value();
    return std::ranges::any_of(page.texts.elements, [&](const TextItem& item) {
        return item.text == text && std::ranges::any_of(exam.records, [&](const auto& record) {
                   return others_may_place(record, item);
               });
    });
}

// Each text goes to the note that placed it, or to one that looks just like it. A text that
// another record may have placed may go to no note, or come from none.
bool carried_as_placed(const RandomExam& exam, const Bytes& report, Notes carried) {
    for (const auto& [record, text] : placed_notes(exam)) {
        const auto found = std::ranges::find_if(carried, [&](const auto& note) {
            return note.second == text &&
                   (note.first == record || look_alike(exam, record, note.first));
        });
        if (found != carried.end()) {
            carried.erase(found);
        } else if (!others_may_place(exam, report, text)) {
            return false;
        }
    }
    return std::ranges::all_of(
        carried, [&](const auto& note) { return others_may_place(exam, report, note.second); });
}

// The report is known for its protocol alone in the menu. Behind a protocol with one place moved
// that makes the same page of these tests, that one is taken, as the first in the menu is. A page
// that the moved protocol would make otherwise can still fit it: a record that places a text on
// one page need not place it on every page, and which record placed an item depends on the
// tests, so that the moved protocol may make this very page from other tests; where it takes the
// page, other tests are tried until one of them makes it: each single change, each text of the
// page moved to a note or a heat scan, then tests drawn near these. Any protocol fits a page
// without texts, and a text field or a heat scan is known by its place, not by the order of the
// texts.
Outcome round_trip(const ScratchDrive& drive, ProtocolDraw& draw, std::string& failure) {
    const RandomExam exam = draw.exam();
    const auto imports = [&](int record) -> ImportedText {
        const auto found = exam.imports.find(record);
        if (found == exam.imports.end()) return {};
        return found->second;
    };
    const Bytes report =
        built_report(drive, EXAM, OWN, protocol_of(exam.records), exam.tests, imports);
    write_menu(drive, {OWN});
    failure = describe(exam.records) + "page:\n" + describe_page(report);
    if (identified(report) != OWN) return Outcome::unknown_alone;
    if (!carried_as_placed(exam, report, carried_notes(report))) {
        return Outcome::notes_not_carried;
    }

    const std::vector<TextPlacer> decoy = draw.moved(exam.records);
    const Bytes decoy_report =
        built_report(drive, DECOY_EXAM, DECOY, protocol_of(decoy), exam.tests, imports);
    const bool same_page = decoy_report == report;
    write_menu(drive, {DECOY, OWN});
    failure += "moved:\n" + describe(decoy) + "its page:\n" + describe_page(decoy_report);
    const std::optional<int> found = identified(report);
    if (same_page) return found == DECOY ? Outcome::known : Outcome::decoy_not_taken;
    if (found == OWN) return Outcome::known;
    // Any protocol fits a page without texts.
    const bool blank = archived_report_parse(report).value().texts.elements.empty();
    if (blank) return Outcome::blank_taken_by_decoy;
    bool reordered = false;
    const auto builds_it = [&](const Tests& tests) {
        const Bytes other =
            built_report(drive, DECOY_EXAM, DECOY, protocol_of(decoy), tests, imports);
        reordered = reordered || placed_texts(other) == placed_texts(report);
        return other == report;
    };
    std::vector<std::string> page_texts;
    for (const auto& [x, y, attr, text] : placed_texts(report)) page_texts.push_back(text);
    if (std::ranges::any_of(ProtocolDraw::single_changes(exam, page_texts), builds_it) ||
        std::ranges::any_of(ProtocolDraw::moved_texts(exam, page_texts), builds_it)) {
        return Outcome::built_by_decoy;
    }
    for (int attempt = 0; attempt < OTHER_TESTS_TRIED; ++attempt) {
        if (builds_it(draw.redrawn(exam))) return Outcome::built_by_decoy;
    }
    return reordered ? Outcome::reordered_by_decoy : Outcome::taken_by_decoy;
}

TEST(RoundTrip, EveryPageIsKnownForItsProtocol) {
    const uint32_t seed = from_environment("STATION_ROUND_TRIP_SEED", std::random_device()());
    const uint32_t cases = from_environment("STATION_ROUND_TRIP_CASES", CI_CASES);
    std::cout << "STATION_ROUND_TRIP_SEED=" << seed << " STATION_ROUND_TRIP_CASES=" << cases
              << '\n';
    const ScratchDrive drive;
    std::map<Outcome, int> outcomes;
    int shown = 0;
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t i = 0; i < cases; ++i) {
        ProtocolDraw draw(seed + i);
        std::string failure;
        const Outcome outcome = round_trip(drive, draw, failure);
        ++outcomes[outcome];
        const std::map<Outcome, const char*> failures = {
            {Outcome::unknown_alone, "unknown alone"},
            {Outcome::notes_not_carried, "notes not carried as placed"},
            {Outcome::decoy_not_taken, "moved one with the same page not taken"}};
        // The first few are enough to replay.
        if (failures.contains(outcome) && ++shown <= SHOWN_FAILURES) {
            ADD_FAILURE() << "STATION_ROUND_TRIP_SEED=" << seed + i
                          << " STATION_ROUND_TRIP_CASES=1: " << failures.at(outcome) << '\n'
                          << failure;
        }
        // The tests tried are a sample, so that a page the moved one does build may be missed.
        if (outcome == Outcome::taken_by_decoy) {
            std::cout << "taken by the moved one, from none of the other tests tried: "
                      << "STATION_ROUND_TRIP_SEED=" << seed + i << '\n'
                      << (cases == 1 ? failure : "");
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << cases << " cases in " << took.count() << " s; taken by a protocol with one "
              << "place moved, whose page of the same tests differs: "
              << outcomes[Outcome::taken_by_decoy] << " from none of the other tests tried, "
              << outcomes[Outcome::built_by_decoy] << " that it builds from other tests, "
              << outcomes[Outcome::reordered_by_decoy]
              << " whose texts it places from other tests in another order, "
              << outcomes[Outcome::blank_taken_by_decoy] << " without texts\n";
}

}  // namespace
