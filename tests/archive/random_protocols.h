// Protocols of text-placing records drawn at random, with the tests that PAGEGEN builds their page
// from, and the same protocol with one placement moved.
#pragma once

#include <random>
#include <sstream>
#include <variant>

#include "support/exam_files.h"

using TextPlacer = std::variant<TextRecord, NoteRecord, HeatRecord, TimerRecord>;

// A protocol's records with the data to print them. The maps count from 1, so the test under
// number 1 belongs to records[0].
struct RandomExam {
    std::vector<TextPlacer> records;
    // A record without an entry differs from one whose test holds an empty text, and the draws
    // give both.
    std::map<int, TestDataRecord> tests;  // by record number; the others have no data
    std::map<int, std::string> imports;   // the patient's import records; the others are missing
};

// Draws exams from a seed and derives variants from them. exam(), moved() and redrawn() take from
// one generator, so a seed repeats its results only while the order of the draws stays as it is; a
// draw added in one place shifts those after it. single_changes() and moved_texts() draw nothing
// and go through their variants in full.
class ProtocolDraw {
public:
    explicit ProtocolDraw(uint32_t seed) : random_(seed) {}

    RandomExam exam() {
        RandomExam exam;
        const int count = between(1, 6);
        for (int number = 1; number <= count; ++number) {
            exam.records.push_back(record());
            // Three records in four get a test, made to suit the record's type.
            if (chance(3, 4)) exam.tests[number] = test_for(exam.records.back());
        }
        for (int number = 1; number <= IMPORT_RECORDS; ++number) {
            // An import record may be present and empty, which is not the same as missing.
            if (chance(2, 3)) exam.imports[number] = pick<const char*>({"DOE^JOHN", "", "Ward 7"});
        }
        return exam;
    }

    // The same protocol with one place of one record moved: an x, a y, an alignment, or whether a
    // line is stacked.
    std::vector<TextPlacer> moved(std::vector<TextPlacer> records) {
        // pick() returns a reference into the list, which is a copy because the parameter is taken
        // by value, so the caller's records stay as they were. A record that prints nothing may be
        // the one moved, so the page need not change.
        std::visit([&](auto& record) { move(record); }, pick(records));
        return records;
    }

    // Other tests that the same protocol may have been given: most of them as they were, the
    // others dropped or drawn afresh, and at times two records' swapped; a timer's sites and
    // result each kept or drawn afresh, a site naming any side and segment that its code can hold,
    // and at times two of its sites swapped.
    std::map<int, TestDataRecord> redrawn(const RandomExam& exam) {
        std::map<int, TestDataRecord> tests;
        for (int number = 1; number <= std::ssize(exam.records); ++number) {
            const TextPlacer& record = exam.records[number - 1];
            const auto kept = exam.tests.find(number);
            // Half of the tests are kept. Of the others, half are drawn afresh and half dropped,
            // which makes a quarter each. A record that had no test gets one half of the time.
            if (kept == exam.tests.end() || chance(1, 2)) {
                if (chance(1, 2)) tests[number] = test_for(record);
                continue;
            }
            tests[number] = kept->second;
            if (std::holds_alternative<TimerRecord>(record)) redraw_timer_texts(tests[number]);
        }
        // The two numbers may be equal or belong to records without a test; swap_tests() copes
        // with both.
        if (chance(1, 2))
            swap_tests(tests, between(1, exam.records.size()), between(1, exam.records.size()));
        return tests;
    }

    // The tests with one of them changed in one way: dropped, or given another text, one that the
    // draw gives or one of the page's own; for a timer, its result, or one site's time or code, or
    // two sites swapped, or one site's text given to another.
    static std::vector<std::map<int, TestDataRecord>> single_changes(
        const RandomExam& exam, const std::vector<std::string>& page_texts) {
        // Each entry is a full set of tests that differs from the exam's in one record. Some
        // entries may equal the original, as when the text put in is the one already there.
        std::vector<std::map<int, TestDataRecord>> changed;
        for (int number = 1; number <= std::ssize(exam.records); ++number) {
            const bool had = exam.tests.contains(number);
            // A record without a test starts from a blank one, so gaining a test is among the
            // changes as well.
            const TestDataRecord test = had ? exam.tests.at(number) : blank_test(1);
            const auto with = [&](const TestDataRecord& other) {
                changed.push_back(exam.tests);
                changed.back()[number] = other;
            };
            if (had) {
                changed.push_back(exam.tests);
                changed.back().erase(number);
            }
            if (!std::holds_alternative<TimerRecord>(exam.records[number - 1])) {
                // Text fields take the notes' texts too, as they have no list of their own.
                const auto& drawn = std::holds_alternative<HeatRecord>(exam.records[number - 1])
                                        ? HEAT_READINGS
                                        : NOTE_TEXTS;
                std::vector<std::string> texts(drawn.begin(), drawn.end());
                // For a note with a test, on a page of four texts, this makes 3 + 4 = 7 entries,
                // and dropping the test is the eighth.
                texts.insert(texts.end(), page_texts.begin(), page_texts.end());
                for (const std::string& text : texts) {
                    TestDataRecord other = test;
                    other.result_text = text;
                    with(other);
                }
                continue;
            }
            for (const TestDataRecord& other : timer_changes(test, page_texts)) with(other);
        }
        return changed;
    }

    // A text of the page given to a note or a heat scan, whose place another record's test, or one
    // of a timer's sites, gave up.
    static std::vector<std::map<int, TestDataRecord>> moved_texts(
        const RandomExam& exam, const std::vector<std::string>& page_texts) {
        std::vector<std::map<int, TestDataRecord>> changed;
        for (int taker = 1; taker <= std::ssize(exam.records); ++taker) {
            // Timers are passed over as takers but can still be givers below.
            if (std::holds_alternative<TimerRecord>(exam.records[taker - 1])) continue;
            for (const std::string& text : page_texts) {
                // Made anew for each taker and text; the giver's loss is then applied to copies of
                // it.
                std::map<int, TestDataRecord> given = exam.tests;
                if (!given.contains(taker)) given[taker] = blank_test(1);
                given[taker].result_text = text;
                for (int giver = 1; giver <= std::ssize(exam.records); ++giver) {
                    // A record without a test has nothing to give up.
                    if (giver == taker || !given.contains(giver)) continue;
                    changed.push_back(given);
                    changed.back().erase(giver);
                    // A timer may also lose one site's time and keep the rest, so it yields five
                    // variants where other records yield one.
                    if (!std::holds_alternative<TimerRecord>(exam.records[giver - 1])) continue;
                    for (int site = 0; site < 4; ++site) {
                        changed.push_back(given);
                        set_timer_text(changed.back()[giver], site + 1, "");
                    }
                }
            }
        }
        return changed;
    }

private:
    // Both ends are included, and low must not exceed high.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    // True in `in` cases out of `of`: chance(3, 4) draws 1 to 4 and accepts 1, 2 and 3.
    bool chance(int in, int of) { return between(1, of) <= in; }

    // Returns a reference, so that callers can change the chosen element in place, as move() does
    // with a timer's site. The container must not be empty, or the range drawn from would be 0 to
    // -1.
    template <class T>
    typename T::value_type& pick(T& choices) {
        return choices[between(0, std::size(choices) - 1)];
    }
    // The constant lists come here and are returned by value.
    template <class T, size_t N>
    T pick(const std::array<T, N>& choices) {
        return choices[between(0, N - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        // An initializer_list has no index operator of its own, hence the step through begin().
        return choices.begin()[between(0, choices.size() - 1)];
    }

    static constexpr int IMPORT_RECORDS = 3;
    // The empty text in this list and the next three gives a test that exists but shows nothing.
    static constexpr std::array<const char*, 3> NOTE_TEXTS = {"smoker", "", "none of note"};
    static constexpr std::array<const char*, 3> HEAT_READINGS = {"36.5", "", "31"};
    static constexpr std::array<const char*, 3> TIMER_RESULTS = {"12:34:56", "", "1:05"};
    static constexpr std::array<const char*, 3> SITE_TIMES = {"01:30", "", "5"};
    // The timer's result and each site's time stand this far apart in its result text.
    static constexpr size_t TIMER_TEXT_STEP = 10;

    // A short list with round values makes it likely that records share an x, which is where texts
    // are hard to tell apart. Some values lie left of 0.
    int16_t x() {
        return pick<int16_t>({-60, 0, 40, 100, 300, 600, 900, 1200, 1500, 1800, 2000, 2100});
    }
    // Several values are 50 apart, the distance that stacking moved a line down in the timer
    // tests, so a stacked line can land on another record's line.
    int16_t y() { return pick<int16_t>({-50, 0, 200, 1000, 1050, 1100, 1200, 1250, 1600, 2000}); }
    uint8_t font() { return between(0, 3); }
    uint8_t attr() {
        return font() | (chance(1, 3) ? TEXT_BOLD : 0) | (chance(1, 3) ? TEXT_UNDERLINE : 0);
    }
    // A base that the colour is added to, which may have colour bits of its own.
    uint8_t coloured_attr() {
        return attr() + (chance(1, 6) ? between(1, REPORT_BLACK) << TEXT_COLOUR_SHIFT : 0);
    }
    uint8_t right_aligned() { return chance(1, 2) ? TIMER_ATTR_RIGHT_ALIGNED : 0; }
    std::string colour() { return std::to_string(between(0, 7)); }
    std::string label() { return pick<const char*>({"", "History: ", "Risks: ", "Walked ", "A"}); }
    // The shifted draw sets bits 4 and 8 singly, together or not at all, so combinations of label
    // flags occur as well.
    uint8_t timer_line_flags() {
        return (chance(1, 2) ? TIMER_PLACES_TEXT : 0) | (between(0, 3) << 2);
    }

    TextPlacer record() {
        // The four types are equally likely.
        switch (between(0, 3)) {
        case 0: return text_field();
        case 1: return note();
        case 2: return heat();
        default: return timer();
        }
    }

    TextRecord text_field() {
        TextRecord field{.place_x = x(),
                         .place_y = y(),
                         .text_attr = coloured_attr(),
                         .text_condition = chance(5, 6) ? "1" : "0",
                         .text_colour = colour(),
                         .text_align = TextAlign{uint8_t(between(0, 3))}};
        // Half of the fields hold words for %s formats, the other half a number with formats that
        // take one.
        if (chance(1, 2)) {
            field.text_value = pick<const char*>({"Legs at rest", "Index", "", "A"});
            // "%s" is listed twice to come up in two of nine draws. "Rest" and the empty format
            // leave the value out, so the page then says nothing about it.
            field.text_format = pick<const char*>(
                {"%s", "%s", "Name: %s", "%s cm", "(%s)", "Rest", "%-12s|", "%.3s", ""});
            // The number goes in the low bits and two further bits at the top. Numbers run to 4
            // while imports are drawn for 1 to 3, so 4 refers to a record that is missing.
            if (chance(1, 3))
                field.text_import = between(1, IMPORT_RECORDS + 1) | between(0, 3) << 6;
        } else {
            field.text_mode = 1;
            field.text_value = pick<const char*>({"0.87", "125", "3599"});
            field.text_format = pick<const char*>({"%4.2f", "%t", "Time %1t", "%g cm/s"});
        }
        return field;
    }

    NoteRecord note() {
        // One of the three label modes is chosen; stacking is added to it as a separate flag
        // below.
        const uint8_t mode =
            pick<uint8_t>({NOTE_LABEL_ALWAYS, NOTE_LABEL_WITH_DATA, NOTE_TEXT_ONLY});
        return {.place_x = x(),
                .place_y = y(),
                .note_flags = uint8_t(mode | (chance(1, 2) ? NOTE_STACKED : 0)),
                .note_label_attr = attr(),
                .note_label = label(),
                .note_keep_line = uint8_t(between(0, 1)),
                .note_text_attr = attr()};
    }

    // The formats include one with padding, whose bar shows where the blanks end, and an empty one
    // that drops the reading.
    HeatRecord heat() {
        return {.place_x = x(),
                .place_y = y(),
                .heat_flags = uint8_t(between(0, 3)),
                .heat_attr = coloured_attr(),
                .heat_colour = colour(),
                .heat_format = pick<const char*>({"%s", "%s C", "Skin %s", "%-6s|", ""})};
    }

    TimerRecord timer() {
        TimerRecord timer{.place_x = x(),
                          .place_y = y(),
                          .timer_attr = uint8_t(font() | right_aligned()),
                          .timer_label = label(),
                          .timer_flags = timer_line_flags(),
                          .timer_site_attr = uint8_t(font() | right_aligned())};
        // The sites are drawn independently, so stacked sites and sites at a place of their own
        // mix in one timer.
        for (TimerSiteBlock& site : timer.sites) {
            site = {.flags = uint8_t(timer_line_flags() | (chance(1, 2) ? TIMER_STACKED : 0)),
                    .x = x(),
                    .y = y(),
                    .label_template = pick<const char*>({"", "\x0F \x10 ", "Rest ", "\x10"})};
        }
        return timer;
    }

    static void set_timer_text(TestDataRecord& test, size_t line, const std::string& text) {
        char* at = &test.result_text.chars[TIMER_TEXT_STEP * line];
        // Clears the whole slot first. Otherwise "5" written over "01:30" would leave "51:30".
        std::fill_n(at, TIMER_TEXT_STEP, '\0');
        text.copy(at, text.size());
    }

    std::string timer_time() { return pick(SITE_TIMES); }

    // Goes through changes to one timer test. With t times to try, it gives 3 results, 4t single
    // times, every site code on each of four sites, 6 swaps and 12t texts handed from one site to
    // another.
    static std::vector<TestDataRecord> timer_changes(const TestDataRecord& test,
                                                     const std::vector<std::string>& page_texts) {
        std::vector<std::string> times(SITE_TIMES.begin(), SITE_TIMES.end());
        for (const std::string& text : page_texts) {
            // Longer texts of the page can't be a site's time and are left out.
            if (text.size() <= TIMER_TIME_LENGTH) times.push_back(text);
        }
        std::vector<TestDataRecord> changed;
        for (const char* result : TIMER_RESULTS) {
            changed.push_back(test);
            set_timer_text(changed.back(), 0, result);
        }
        for (int site = 0; site < 4; ++site) {
            for (const std::string& time : times) {
                changed.push_back(test);
                set_timer_text(changed.back(), site + 1, time);
            }
            // Runs through all codes that the two masks allow, beyond the sides and segments that
            // test_for() draws.
            for (int side = 0; side <= SITE_SIDE_MASK; ++side) {
                for (int segment = 0; segment <= SITE_SEGMENT_MASK; ++segment) {
                    changed.push_back(test);
                    changed.back().values[site] = side << SITE_SIDE_SHIFT | segment;
                }
            }
            // Starting above `site` takes each pair once, as a swap is the same both ways.
            for (int other = site + 1; other < 4; ++other) {
                changed.push_back(test);
                swap_sites(changed.back(), site, other);
            }
            // The text that one site shows may be another's, whose own is empty.
            for (int other = 0; other < 4; ++other) {
                for (const std::string& time : times) {
                    if (other == site) continue;
                    changed.push_back(test);
                    set_timer_text(changed.back(), site + 1, time);
                    set_timer_text(changed.back(), other + 1, "");
                }
            }
        }
        return changed;
    }

    // Works whether both tests, one or neither exist: a lone test moves to the other number.
    static void swap_tests(std::map<int, TestDataRecord>& tests, int a, int b) {
        auto taken_a = tests.extract(a);
        // Both are taken out before either goes back, because emplace() leaves an occupied number
        // as it is. If a equals b, this second handle is empty and the test returns to its place.
        auto taken_b = tests.extract(b);
        if (taken_a) tests.emplace(b, std::move(taken_a.mapped()));
        if (taken_b) tests.emplace(a, std::move(taken_b.mapped()));
    }

    void redraw_timer_texts(TestDataRecord& test) {
        if (chance(1, 3)) set_timer_text(test, 0, pick(TIMER_RESULTS));
        for (int site = 0; site < 4; ++site) {
            // Leaves a site alone three times in four, so one site or none is redrawn more often
            // than several.
            if (chance(3, 4)) continue;
            set_timer_text(test, site + 1, timer_time());
            test.values[site] =
                between(0, SITE_SIDE_MASK) << SITE_SIDE_SHIFT | between(0, SITE_SEGMENT_MASK);
        }
        if (chance(1, 3)) swap_sites(test, between(0, 3), between(0, 3));
    }

    // Sites count from 0, and their texts start one slot later because the result has the first:
    // site 0 is characters 10 to 19. The code is swapped along with the text, so a time stays with
    // the place it was measured at.
    static void swap_sites(TestDataRecord& test, int a, int b) {
        std::swap_ranges(&test.result_text.chars[TIMER_TEXT_STEP * (a + 1)],
                         &test.result_text.chars[TIMER_TEXT_STEP * (a + 2)],
                         &test.result_text.chars[TIMER_TEXT_STEP * (b + 1)]);
        std::swap(test.values[a], test.values[b]);
    }

    TestDataRecord test_for(const TextPlacer& record) {
        TestDataRecord test = blank_test(1);
        if (std::holds_alternative<HeatRecord>(record)) {
            test.result_text = pick(HEAT_READINGS);
        } else if (std::holds_alternative<TimerRecord>(record)) {
            // Assigned before the sites' times, which are then written into slots of this same
            // text.
            test.result_text = pick(TIMER_RESULTS);
            for (int site = 0; site < 4; ++site) {
                set_timer_text(test, site + 1, timer_time());
                // Stays within sides 0 to 2 and segments 0 to 6, a narrower range than the one
                // redraw_timer_texts() uses.
                test.values[site] = between(0, 2) << SITE_SIDE_SHIFT | between(0, 6);
            }
        } else {
            // Reached for notes and for text fields alike.
            test.result_text = pick(NOTE_TEXTS);
        }
        return test;
    }

    // Alignments step through 0, 1, 2 and back to 0. A drawn 3 becomes (3 + 1) % 3 = 1, so the
    // value changes in each case.
    void move(TextRecord& field) {
        if (chance(1, 3))
            field.text_align = TextAlign{uint8_t((uint8_t(field.text_align) + 1) % 3)};
        else
            move_point(field.place_x, field.place_y);
    }
    void move(NoteRecord& note) {
        if (chance(1, 3))
            note.note_flags ^= NOTE_STACKED;
        else
            move_point(note.place_x, note.place_y);
    }
    void move(HeatRecord& heat) {
        if (chance(1, 3))
            heat.heat_flags ^= HEAT_LEFT_ALIGNED;
        else
            move_point(heat.place_x, heat.place_y);
    }
    // One of five changes with equal chance: the alignment of the timer's line or of its sites,
    // whether one site is stacked, one site's point, or the timer's own.
    void move(TimerRecord& timer) {
        switch (between(0, 4)) {
        case 0: timer.timer_attr ^= TIMER_ATTR_RIGHT_ALIGNED; break;
        case 1: timer.timer_site_attr ^= TIMER_ATTR_RIGHT_ALIGNED; break;
        case 2: pick(timer.sites).flags ^= TIMER_STACKED; break;
        case 3: {
            TimerSiteBlock& site = pick(timer.sites);
            move_point(site.x, site.y);
            break;
        }
        default: move_point(timer.place_x, timer.place_y);
        }
    }
    // Changes one coordinate and leaves the other. No step is 0, so the value does change: y 1000
    // plus 50 gives 1050, itself one of the drawn values.
    void move_point(I16& point_x, I16& point_y) {
        I16& moved = chance(1, 2) ? point_x : point_y;
        moved = moved + pick<int>({-100, -50, 50, 100});
    }

    // Advanced by each draw, so members that draw can be neither static nor const.
    std::mt19937 random_;
};

// Adds the records in order, so that their numbers in the protocol agree with the keys of
// RandomExam's maps.
inline ProtocolBuilder protocol_of(const std::vector<TextPlacer>& records) {
    ProtocolBuilder protocol("Random");
    for (const TextPlacer& record : records) {
        std::visit([&](const auto& typed) { protocol.add("Page", typed); }, record);
    }
    // Has to come last, since records after a page header are not read.
    protocol.add_page_header({});
    return protocol;
}

// Enough to tell what failed: the bytes of each record from its place on, up to the last that
// isn't 0.
inline std::string describe(const std::vector<TextPlacer>& records) {
    std::ostringstream out;
    for (const TextPlacer& record : records) {
        // bit_cast needs types of equal size, so any type added to TextPlacer must be as large as
        // StudyRecord. The result is kept in a variable because the span below looks into it.
        const auto whole =
            std::visit([](const auto& r) { return std::bit_cast<StudyRecord>(r); }, record);
        const auto bytes = bytes_of(whole).subspan(offsetof(TextRecord, place_x), 264);
        // Searches from the end, and base() then points just past the byte found. The bytes 5 0 7
        // 0 0 print as 5 0 7, and if all are 0 none is printed.
        const auto last =
            std::find_if(bytes.rbegin(), bytes.rend(), [](uint8_t b) { return b != 0; });
        out << "type " << +whole.head.record_type << ":";
        for (auto byte = bytes.begin(); byte != last.base(); ++byte) out << ' ' << +*byte;
        out << '\n';
    }
    return out.str();
}
