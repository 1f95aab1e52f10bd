/*
 * Tests a report's header, channels, value labels, lines and graphics against the records of one
 * protocol. The header is compared with the protocol's closing record alone. The other tests look
 * for a fitting record for each element in use and note in a claims array what has been taken.
 * That array starts at zero in each call, so the sections don't compete for records and can be
 * tested in any order.
 */
#include "archive/identify/section_matching.h"

#include "archive/identify/claims.h"
#include "archive/identify/title_test.h"

namespace {

constexpr uint8_t TRACE_BITS_COMPARED = 0x0C;
constexpr uint8_t VALUE_BITS_COMPARED = VALUE_BOXED | VALUE_NOT_ALIGNED | VALUE_HIDDEN;

enum LineClaims : uint8_t { FIRST_LINE = 0x01, SECOND_LINE = 0x02, BOTH_LINES = 0x03 };

// Compares every byte, so whatever stands behind the end of a text counts as well.
template <ByteImage T>
bool same(const T& a, const T& b) {
    return std::ranges::equal(bytes_of(a), bytes_of(b));
}

// The first free record that fits takes the element, and is used up.
template <class Records, class Fits>
bool claim_record(const Records& records, Claims& claims, Fits fits) {
    // Taking the first fit is enough for value labels and graphics: they are compared for
    // equality, so two records that fit one element also fit the same others. A channel's letter
    // ties it to a single slot.
    for (size_t i = 0; i < records.size(); ++i) {
        if (claims[i] != 0 || !fits(records[i])) continue;
        claims[i] = 1;
        return true;
    }
    return false;
}

// The field may go on after the label: "Ward 7" fits the label "Ward". An empty field fits any
// label, and an empty label any field.
template <size_t Width>
bool fits_label(const Text<Width>& field, const Text<Width>& label) {
    return field.empty() || field.view().starts_with(label.view());
}

// The slot's index fixes the letter: slot 0 takes only a channel with 'A', slot 2 only one with
// 'C'. The titles are tested against templates, as their text may differ from report to report.
bool ident_match_channel(const ArchivedReport& report, int slot_index,
                         const ChannelLayout& channel) {
    const ChannelSlot& slot = report.header.channels[slot_index];
    return channel.place.letter == 'A' + slot_index && channel.place.place_x == slot.x &&
           channel.place.place_y == slot.y &&
           agree_in(TRACE_BITS_COMPARED, channel.trace.baseline_flags, slot.trace_flags) &&
           ident_title_test(report.title_at(slot.title_1), channel.title_1_template, channel) &&
           ident_title_test(report.title_at(slot.title_2), channel.title_2_template, channel);
}

// Both cuff records have the same place and style fields, so one generic test serves them. Each
// can take one label.
bool ident_match_value_label(const ValueLabel& label, const StudyRecord& record) {
    const auto fits = [&](const auto& cuff) {
        return cuff.place.place_x == label.x && cuff.place.place_y == label.y &&
               agree_in(VALUE_BITS_COMPARED, cuff.value_style, label.style);
    };
    switch (record.head.record_type) {
    case STUDY_REC_SOLO_CUFF: return fits(record.as<SoloCuffRecord>());
    case STUDY_REC_PAIR_CUFF: return fits(record.as<PairCuffRecord>());
    default: return false;
    }
}

// A line's ends, width and colour are formulas; only its window and its markers are fixed.
bool ident_match_line(const LineRecord& line, const StudyRecord& record, Claim& claim) {
    if (record.head.record_type != STUDY_REC_LINES || claim == BOTH_LINES) return false;
    const auto takes = [&](const LineSpec& spec, LineClaims which) {
        if (!same(spec.clip, line.clip) || spec.end_markers != line.end_markers) return false;
        claim |= which;
        return true;
    };
    const auto lines = record.as<LinesRecord>().lines;
    return takes(lines[0], FIRST_LINE) || takes(lines[1], SECOND_LINE);
}

// A picture's name is placed as a text of at most 12 characters, padded with zeros.
bool ident_match_graphic(const GraphicIndexEntry& entry, const StudyRecord& record) {
    // The type must be known before the record is read as a graphic; other records' bytes would
    // mean something else.
    if (record.head.record_type != STUDY_REC_GRAPHIC) return false;
    const auto graphic = record.as<GraphicRecord>();
    return same(Text<13>(graphic.graphic_name.view()), entry.file_name) &&
           graphic.graphic_mirror == entry.mirror && graphic.graphic_mirror_x == entry.mirror_x &&
           same(graphic.area, entry.area);
}

}  // namespace

bool ident_match_header(const ArchivedReport& report, const ProtocolRecords& protocol) {
    // Without a page header as its last loaded record, a protocol matches no report.
    const std::optional<PageHeaderRecord> form = protocol.page_header();
    const PatientBlock& patient = report.header.patient;
    return form && fits_label(patient.extra_field_1, form->extra_label_1) &&
           fits_label(patient.extra_field_2, form->extra_label_2) &&
           fits_label(patient.extra_field_3, form->extra_label_3) &&
           fits_label(patient.extra_field_4, form->extra_label_4);
}

bool ident_match_waveforms(const ArchivedReport& report, const ProtocolRecords& protocol) {
    // Indexed by the place in protocol.channels, not by record number as in the other sections.
    Claims claims{};
    for (int slot = 0; slot < REPORT_CHANNELS; ++slot) {
        const auto fits = [&](const ChannelLayout& channel) {
            return ident_match_channel(report, slot, channel);
        };
        // An unused slot asks for no channel, so a report without waveforms passes under any
        // protocol.
        if (report.header.channels[slot].used() && !claim_record(protocol.channels, claims, fits)) {
            return false;
        }
    }
    return true;
}

bool ident_match_pressures(const ArchivedReport& report, const ProtocolRecords& protocol) {
    Claims claims{};
    return std::ranges::all_of(report.header.value_labels, [&](const ValueLabel& label) {
        return !label.used() ||
               claim_record(protocol.loaded(), claims, [&](const StudyRecord& record) {
                   return ident_match_value_label(label, record);
               });
    });
}

bool ident_match_lines(const ArchivedReport& report, const ProtocolRecords& protocol) {
    Claims claims{};
    const auto taken = [&](const LineRecord& line) {
        // claim_record would close a record after one element, but a lines record holds two lines,
        // so the claim itself is handed on to be updated.
        for (size_t i = 0; i < protocol.count; ++i) {
            if (ident_match_line(line, protocol.records[i], claims[i])) return true;
        }
        return false;
    };
    // A list that isn't whole fails under every protocol, even if all the elements it has would
    // fit; a whole list without elements passes.
    return report.lines.whole && std::ranges::all_of(report.lines.elements, taken);
}

bool ident_match_graphics(const ArchivedReport& report, const ProtocolRecords& protocol) {
    Claims claims{};
    const auto taken = [&](const GraphicIndexEntry& entry) {
        return claim_record(protocol.loaded(), claims, [&](const StudyRecord& record) {
            return ident_match_graphic(entry, record);
        });
    };
    // As with the lines, an incomplete list can't match, while a whole and empty one does.
    return report.graphics.whole && std::ranges::all_of(report.graphics.elements, taken);
}
