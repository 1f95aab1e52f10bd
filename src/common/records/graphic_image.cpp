/*
 * Maps a run's colour field to a page colour; two-colour pictures reach only white and colour A.
 */
#include "common/records/graphic_image.h"

#include "common/records/report_file.h"

uint8_t GraphicImageHeader::colour_code(int field) const {
    if (mode() == GraphicMode::eight_colours) return field;
    return std::array{REPORT_WHITE, colour_a(), colour_b(), REPORT_BLACK}[field];
}
