#include "archive/identify/text_matching.h"

#include <optional>

#include "archive/identify/claims.h"
#include "archive/identify/fixed_formulas.h"
#include "archive/identify/formatted_texts.h"
#include "archive/identify/stacked_lines.h"
#include "archive/identify/sure_texts.h"
#include "archive/identify/text_claims.h"
#include "archive/identify/timer_matching.h"

namespace {

// The colour of these texts is a formula's.
constexpr uint8_t FIXED_ATTR_BITS = TEXT_CLASS_MASK | TEXT_BOLD | TEXT_UNDERLINE;

enum class NoteLine : bool { own, any };

// How many tries the search for the parts of a page may spend beyond one for each item and part.
constexpr size_t MORE_TRIES = 1 << 16;

// What the texts matched so far have handed out.
struct TextState {
    TextFlow flow;
    Claims claims{};
    std::vector<FoundNote> notes;
};

// The walk through a report's texts under one protocol.
struct TextWalk {
    const ProtocolRecords& protocol;
    NoteLine note_line;
    bool collects_notes;
    TextState state;
};

// The colour is added to the record's attribute, which carries into the bits above it when the
// record has colour bits of its own.
bool coloured_attr_fits(uint8_t base, uint8_t attr) {
    if (agree_in(FIXED_ATTR_BITS, attr, base)) return true;
    for (int colour = REPORT_WHITE; colour <= REPORT_BLACK; ++colour) {
        if (uint8_t(base + (colour << TEXT_COLOUR_SHIFT)) == attr) return true;
    }
    return false;
}

bool field_takes(const TextRecord& field, const TextItem& item, Claim& claim) {
    const bool takes = item.y == field.place_y && coloured_attr_fits(field.text_attr, item.attr) &&
                       !condition_never_holds(field.text_condition.view()) &&
                       aligned_at(item, field.place_x, field.text_align) &&
                       (field.text_mode != 0 ? value_text_fits(field, item.text)
                                             : literal_text_fits(field, item.text));
    if (takes) claim = 1;
    return takes;
}

// Unlike a text field's, a left-aligned reading stays on the page.
bool heat_takes(const HeatRecord& heat, const TextItem& item, Claim& claim) {
    const bool left = (heat.heat_flags & HEAT_LEFT_ALIGNED) != 0;
    const bool takes = (heat.heat_flags & HEAT_NO_TEXT) == 0 && item.y == heat.place_y &&
                       coloured_attr_fits(heat.heat_attr, item.attr) &&
                       formatted_text_fits(heat.heat_format.view(), item.text) &&
                       (left ? item.x == std::max<int>(heat.place_x, 0)
                             : aligned_at(item, heat.place_x, TextAlign::right));
    if (takes) claim = 1;
    return takes;
}

// A label ends where its note's text begins, whatever its font, unless it would start left of
// the page.
bool is_note_label(const NoteRecord& note, const TextItem& item) {
    const int width = NOTE_LABEL_CHAR_WIDTH * std::ssize(item.text);
    return ends_at(item.x, width, note.place_x) && item.attr == note.note_label_attr &&
           note.note_label.view().starts_with(item.text);
}

bool on_note_line(const NoteRecord& note, TextPart part, const TextItem& item,
                  const TextWalk& walk) {
    if (walk.note_line == NoteLine::any) return true;
    if ((note.note_flags & NOTE_STACKED) == 0) return item.y == note.place_y;
    return stacked_below(lines_before(walk.protocol, walk.state.claims, walk.state.flow, part),
                         item.y, false)
        .has_value();
}

bool note_takes(const NoteRecord& note, size_t index, const TextItem& item, Claim& claim,
                TextWalk& walk) {
    if ((claim & NOTE_VALUE_SEEN) != 0) return false;
    TextFlow& flow = walk.state.flow;
    const TextPart part{index};
    const auto take_value = [&] {
        if (walk.collects_notes) walk.state.notes.push_back({int(index) + 1, item.text});
        claim |= NOTE_VALUE_SEEN;
        return true;
    };
    const bool is_value =
        item.x == std::max<int>(note.place_x, 0) && item.attr == note.note_text_attr;
    // Its value follows its label, on the label's line.
    if (is_value && flow.continues_note(item, part)) return take_value();

    // A note that places only its text never places its label.
    const bool unlabelled =
        (note.note_flags & NOTE_MODE_MASK) == NOTE_TEXT_ONLY || note.note_label.empty();
    const bool may_be_label =
        !unlabelled && (claim & NOTE_LABEL_SEEN) == 0 && is_note_label(note, item);
    if (!(may_be_label || (is_value && unlabelled)) || !on_note_line(note, part, item, walk)) {
        return false;
    }
    if (may_be_label) {
        flow.begin_note(item, part);
        line_reached(walk.protocol, flow, part, item.y);
        claim |= NOTE_LABEL_SEEN;
        return true;
    }
    line_reached(walk.protocol, flow, part, item.y);
    return take_value();
}

// Notes and timers place their lines in the order of their parts, so on their own lines no part
// places a text after a later one has. Notes that may stand anywhere may stand in any order too.
bool in_order(TextPart part, const TextWalk& walk) {
    return walk.note_line == NoteLine::any ||
           !(part_after(walk.protocol, part) < walk.state.flow.next);
}

// Which part may take an item, and whether a timer's line may take it only as its label: a label
// as long as a time, that stands where the time would, may be either.
struct TextChoice {
    TextPart part;
    bool as_label = false;
};

bool part_takes(TextChoice choice, const TextItem& item, TextWalk& walk) {
    const TextPart part = choice.part;
    const StudyRecord& record = walk.protocol.records[part.record];
    Claim& claim = walk.state.claims[part.record];
    const StudyRecordType type = record.head.record_type;
    if ((type == STUDY_REC_TIMER || type == STUDY_REC_NOTE) && !in_order(part, walk)) return false;
    // A timer's label that has room after its time is placed right after it.
    const TextFlow& flow = walk.state.flow;
    if (walk.note_line == NoteLine::own && flow.label_due && part != flow.note_part) return false;
    switch (type) {
    case STUDY_REC_TIMER:
        return timer_line_takes(walk.protocol, part, item, choice.as_label, walk.state.claims,
                                walk.state.flow);
    case STUDY_REC_NOTE: return note_takes(record.as<NoteRecord>(), part.record, item, claim, walk);
    case STUDY_REC_TEXT: return claim == 0 && field_takes(record.as<TextRecord>(), item, claim);
    case STUDY_REC_HEAT: return claim == 0 && heat_takes(record.as<HeatRecord>(), item, claim);
    default: return false;
    }
}

// The first part from `from` on that takes the item. One that doesn't leaves the walk as it was.
std::optional<TextChoice> first_taker(TextChoice from, const TextItem& item, TextWalk& walk,
                                      size_t& tries) {
    for (TextChoice choice = from; choice.part.record < walk.protocol.count;
         choice = {part_after(walk.protocol, choice.part)}) {
        if (tries == 0) return std::nullopt;
        --tries;
        if (part_takes(choice, item, walk)) return choice;
    }
    return std::nullopt;
}

// What to try after a choice that left a later item without a part.
TextChoice choice_after(const ProtocolRecords& protocol, TextChoice choice) {
    const bool timer = protocol.records[choice.part.record].head.record_type == STUDY_REC_TIMER;
    if (timer && !choice.as_label) return {choice.part, true};
    return {part_after(protocol, choice.part)};
}

struct Taken {
    TextChoice choice;
    TextState before;
};

// Every item needs a part of its own, and a part that places a text whatever the tests held needs
// one of the items. The first part that fits takes an item, unless that leaves a later item, or
// such a part, with none: the same text can fit the lines of several notes and timers, and only
// the items after it tell which one placed it. The tries are bounded, so that no page can keep
// the search going for long. A page without texts, as a report holds before its page is built,
// fits any protocol.
bool take_every_item(const std::vector<TextItem>& items, TextWalk& walk) {
    size_t tries = items.size() * walk.protocol.count * TIMER_LINES + MORE_TRIES;
    std::vector<Taken> taken;
    TextChoice from;
    while (true) {
        if (taken.size() == items.size()) {
            if (items.empty() || (!walk.state.flow.label_due &&
                                  sure_texts_taken(walk.protocol, walk.state.claims))) {
                return true;
            }
        } else {
            TextState before = walk.state;
            if (const auto choice = first_taker(from, items[taken.size()], walk, tries)) {
                taken.push_back({*choice, std::move(before)});
                from = {};
                continue;
            }
        }
        if (taken.empty() || tries == 0) return false;
        from = choice_after(walk.protocol, taken.back().choice);
        walk.state = std::move(taken.back().before);
        taken.pop_back();
    }
}

}  // namespace

bool ident_match_text(const ArchivedReport& report, const ProtocolRecords& protocol) {
    TextWalk walk{protocol, NoteLine::own, false};
    return report.texts.whole && take_every_item(report.texts.elements, walk);
}

// A page that the protocol could have made gives each note the text that it placed. On any other
// page a note is looked for wherever it may stand, and a text that no part takes is passed over,
// so the first part that fits keeps it.
std::vector<FoundNote> ident_find_notes(const ArchivedReport& report,
                                        const ProtocolRecords& protocol) {
    TextWalk own{protocol, NoteLine::own, true};
    if (take_every_item(report.texts.elements, own)) return own.state.notes;
    TextWalk walk{protocol, NoteLine::any, true};
    size_t tries = SIZE_MAX;
    for (const TextItem& item : report.texts.elements) first_taker({}, item, walk, tries);
    return walk.state.notes;
}
