/*
 * Answers questions about a protocol record from its type byte, and builds a protocol's file name.
 * The typed views are needed only for the source step, whose offset depends on the layout: 203 in
 * a note, 254 in a heat record.
 */
#include "common/records/study_file.h"

#include "common/records/study_layout.h"
#include "common/records/study_tests.h"

bool StudyRecord::is_test() const {
    switch (frame.record_type) {
    case STUDY_REC_PAIR_VOLUME:
    case STUDY_REC_SOLO_CUFF:
    case STUDY_REC_PAIR_PHOTO:
    case STUDY_REC_DOPPLER:
    case STUDY_REC_SOLO_VOLUME:
    case STUDY_REC_SOLO_PHOTO:
    case STUDY_REC_NOTE:
    case STUDY_REC_PAIR_CUFF:
    case STUDY_REC_REFILL:
    case STUDY_REC_HEAT:
    case STUDY_REC_TIMER: return true;
    default: return false;
    }
}

int StudyRecord::source_step() const {
    switch (frame.record_type) {
    case STUDY_REC_PAIR_VOLUME: return as<PairVolumeRecord>().source_step;
    case STUDY_REC_SOLO_CUFF: return as<SoloCuffRecord>().source_step;
    case STUDY_REC_PAIR_PHOTO: return as<PairPhotoRecord>().source_step;
    case STUDY_REC_DOPPLER: return as<DopplerRecord>().source_step;
    case STUDY_REC_SOLO_VOLUME: return as<SoloVolumeRecord>().source_step;
    case STUDY_REC_SOLO_PHOTO: return as<SoloPhotoRecord>().source_step;
    case STUDY_REC_NOTE: return as<NoteRecord>().source_step;
    case STUDY_REC_PAIR_CUFF: return as<PairCuffRecord>().source_step;
    case STUDY_REC_REFILL: return as<RefillRecord>().source_step;
    case STUDY_REC_HEAT: return as<HeatRecord>().source_step;
    // A timer lands here too: it is a test, but its record has no source step.
    default: return 0;
    }
}

bool study_type_is_pair(StudyRecordType type) {
    return type == STUDY_REC_PAIR_VOLUME || type == STUDY_REC_PAIR_PHOTO ||
           type == STUDY_REC_PAIR_CUFF;
}

std::string study_file_name(std::string_view protocol_number) {
    constexpr size_t DIGITS = 8;
    // Without the min, a number longer than eight characters would wrap the unsigned subtraction;
    // with it, such a number gets no zeros and keeps its full length.
    const std::string zeros(DIGITS - std::min(protocol_number.size(), DIGITS), '0');
    return zeros + std::string(protocol_number) + ".sty";
}
