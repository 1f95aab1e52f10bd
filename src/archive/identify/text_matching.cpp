#include "archive/identify/text_matching.h"

#include "archive/identify/claims.h"
#include "archive/identify/timer_matching.h"

namespace {

// The colour of these texts is a formula's.
constexpr uint8_t FIXED_ATTR_BITS = TEXT_CLASS_MASK | TEXT_BOLD | TEXT_UNDERLINE;

enum class NoteLine : bool { own, any };

// The walk through a report's texts under one protocol.
struct TextWalk {
    const ProtocolRecords& protocol;
    TextFlow& flow;
    NoteLine note_line;
    Claims claims{};
    std::vector<FoundNote> notes;
};

bool field_takes(const TextRecord& field, const TextItem& item, uint8_t& claim, TextFlow& flow) {
    const bool takes = item.y == field.place_y &&
                       agree_in(FIXED_ATTR_BITS, item.attr, field.text_attr) &&
                       aligned_at(item, field.place_x, field.text_align) &&
                       (field.text_mode != 0 || field.text_value.view().starts_with(item.text));
    if (!takes) return false;
    claim = 1;
    flow.last_y = item.y;
    return true;
}

bool heat_takes(const HeatRecord& heat, const TextItem& item, uint8_t& claim) {
    const bool left = (heat.heat_flags & HEAT_LEFT_ALIGNED) != 0;
    const bool takes = item.y == heat.place_y &&
                       agree_in(FIXED_ATTR_BITS, item.attr, heat.heat_attr) &&
                       aligned_at(item, heat.place_x, left ? TextAlign::left : TextAlign::right);
    if (takes) claim = 1;
    return takes;
}

bool is_note_label(const NoteRecord& note, const TextItem& item) {
    return item.x + NOTE_LABEL_CHAR_WIDTH * std::ssize(item.text) == note.place_x &&
           item.attr == note.note_label_attr && note.note_label.view().starts_with(item.text);
}

bool note_takes(const NoteRecord& note, int record, const TextItem& item, uint8_t& claim,
                TextWalk& walk) {
    TextFlow& flow = walk.flow;
    const bool stacked = (note.note_flags & NOTE_STACKED) != 0;
    const bool on_its_line = walk.note_line == NoteLine::any || item.y == note.place_y ||
                             (stacked && flow.on_next_line(item));
    if (!on_its_line) return false;

    if (is_note_label(note, item)) {
        flow.begin_note(item, record);
        if (note.note_keep_line == 0) flow.last_y = item.y;
        return true;
    }
    if (item.x != note.place_x || item.attr != note.note_text_attr) return false;
    const bool unlabelled =
        (note.note_flags & NOTE_MODE_MASK) == NOTE_TEXT_ONLY || note.note_label.empty();
    if (!unlabelled && !flow.continues_note(item, record)) return false;
    walk.notes.push_back({record, item.text});
    flow.last_y = item.y;
    claim = 1;
    return true;
}

bool record_takes(size_t index, const TextItem& item, TextWalk& walk) {
    const StudyRecord& record = walk.protocol.records[index];
    const int number = index + 1;
    uint8_t& claim = walk.claims[index];
    if (record.head.record_type == STUDY_REC_TIMER) {
        return timer_takes(record.as<TimerRecord>(), number, item, claim, walk.flow);
    }
    if (claim != 0) return false;
    switch (record.head.record_type) {
    case STUDY_REC_TEXT: return field_takes(record.as<TextRecord>(), item, claim, walk.flow);
    case STUDY_REC_NOTE: return note_takes(record.as<NoteRecord>(), number, item, claim, walk);
    case STUDY_REC_HEAT: return heat_takes(record.as<HeatRecord>(), item, claim);
    default: return false;
    }
}

bool ident_match_text_item(const TextItem& item, TextWalk& walk) {
    for (size_t index = 0; index < walk.protocol.count; ++index) {
        if (record_takes(index, item, walk)) return true;
    }
    return false;
}

}  // namespace

bool ident_match_text(const ArchivedReport& report, const ProtocolRecords& protocol,
                      TextFlow& flow) {
    TextWalk walk{protocol, flow, NoteLine::own};
    const auto taken = [&](const TextItem& item) { return ident_match_text_item(item, walk); };
    return std::ranges::all_of(report.texts.elements, taken) && report.texts.whole;
}

std::vector<FoundNote> ident_find_notes(const ArchivedReport& report,
                                        const ProtocolRecords& protocol) {
    TextFlow flow;
    TextWalk walk{protocol, flow, NoteLine::any};
    for (const TextItem& item : report.texts.elements) ident_match_text_item(item, walk);
    return walk.notes;
}
