/*
 * Turns a waveform record into the layout of its channel, and a timer site's code into a label.
 * channel_layout picks the typed view by record type; volume views go through volume_layout, which
 * adds the two ranges, and the others straight to layout_of. The typed views are temporary copies,
 * so the title templates are copied into strings before the views go.
 */
#include "common/records/page_rules.h"

namespace {

// The second template has no width of its own: it may run on until the source step.
template <class Record>
std::string second_template(const Record& record, const WaveformLayout& waveform) {
    // The scan crosses field boundaries, so `waveform` must lie inside `record`, ahead of its
    // source step. A NUL in the first byte gives an empty string.
    const auto* start = reinterpret_cast<const char*>(&waveform.title_2_template);
    const auto* limit = reinterpret_cast<const char*>(&record.source_step);
    return {start, std::find(start, limit, '\0')};
}

// `settings` is apart from `record` because volume records nest theirs, while the source step that
// bounds the second title is in the record itself.
template <class Record, class Settings>
ChannelLayout layout_of(WaveformFamily family, const Record& record, const Settings& settings) {
    return {.family = family,
            .place = record.place,
            .trace = settings.trace,
            .sample_position = settings.waveform.sample_position,
            .title_1_template = std::string(settings.waveform.title_1_template.view()),
            .title_2_template = second_template(record, settings.waveform)};
}

template <class Record>
ChannelLayout layout_of(WaveformFamily family, const Record& record) {
    return layout_of(family, record, record);
}

template <class Record>
ChannelLayout volume_layout(const Record& record) {
    ChannelLayout layout = layout_of(WaveformFamily::volume, record, record.settings);
    layout.cuff_range = record.settings.cuff_range;
    layout.status_range = record.settings.status_range;
    return layout;
}

constexpr int SIDE_BOTH = 2;

enum LabelCode : char { LABEL_CODE_SIDE = 15, LABEL_CODE_SEGMENT = 16 };

// The last code of each kind has no name.
constexpr struct {
    // Each array has an entry for every value that its mask lets through, so a masked code can't
    // index past the end.
    std::array<std::string_view, SITE_SIDE_MASK + 1> sides;
    std::array<std::string_view, SITE_SEGMENT_MASK + 1> segments;
    std::array<std::string_view, SITE_SEGMENT_MASK + 1> plurals;
} SITE_NAME_TABLE = {{"RIGHT", "LEFT", "BOTH"},
                     {"BUTTOCK", "THIGH", "CALF", "FOOT", "HIP", "KNEE", "ANKLE"},
                     {"BTCKS.", "THIGHS", "CALVES", "FEET", "HIPS", "KNEES", "ANKLES"}};

}  // namespace

std::string timer_site_label(std::string_view label_template, int site_code) {
    const int side = (site_code >> SITE_SIDE_SHIFT) & SITE_SIDE_MASK;
    // Site code 0x0201 has side 2 and segment 1, so a template of code 15, a space and code 16
    // gives "BOTH THIGHS"; 0x0101 gives "LEFT THIGH".
    const auto& segments = side == SIDE_BOTH ? SITE_NAME_TABLE.plurals : SITE_NAME_TABLE.segments;
    std::string label;
    for (const char code : label_template) {
        switch (code) {
        case LABEL_CODE_SIDE: label += SITE_NAME_TABLE.sides[side]; break;
        case LABEL_CODE_SEGMENT: label += segments[site_code & SITE_SEGMENT_MASK]; break;
        default: label += code;
        }
    }
    return label;
}

std::optional<ChannelLayout> channel_layout(const StudyRecord& record) {
    using enum WaveformFamily;
    switch (record.head.record_type) {
    case STUDY_REC_PAIR_VOLUME: return volume_layout(record.as<PairVolumeRecord>());
    case STUDY_REC_SOLO_VOLUME: return volume_layout(record.as<SoloVolumeRecord>());
    case STUDY_REC_PAIR_PHOTO: return layout_of(photo, record.as<PairPhotoRecord>());
    case STUDY_REC_SOLO_PHOTO: return layout_of(photo, record.as<SoloPhotoRecord>());
    case STUDY_REC_REFILL: return layout_of(photo, record.as<RefillRecord>());
    case STUDY_REC_DOPPLER: return layout_of(doppler, record.as<DopplerRecord>());
    default: return std::nullopt;
    }
}
