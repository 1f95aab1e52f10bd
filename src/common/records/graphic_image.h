// A .gph picture: the header, then the rows from the top. A row is the count of its bytes, then its
// runs. A run is one byte, with the colour field above the run field, and is one dot longer than
// that field says. A run field of all ones is followed by a count to add to it.
#pragma once

#include "common/records/fields.h"

constexpr std::string_view HEADER_LOGO_NAME = "hdrlogo.gph";

// A count is the sum of its bytes, up to and with the first one that is less than this.
constexpr int GRAPHIC_COUNT_GOES_ON = 255;

// By the number of bits that it leaves to the run field. With eight colours the colour field is a
// colour code of the page; otherwise it picks from white, colour A, colour B and black.
enum class GraphicMode : uint8_t { eight_colours = 5, four_colours = 6, two_colours = 7 };

constexpr int run_field_bits(GraphicMode mode) {
    return static_cast<int>(mode);
}

constexpr int run_field_mask(GraphicMode mode) {
    return (1 << run_field_bits(mode)) - 1;
}

struct GraphicImageHeader {
    static constexpr int SIZE_MASK = 0x0FFF;
    static constexpr int COLOUR_SHIFT = 12;
    static constexpr int COLOUR_MASK = 0x07;
    static constexpr int MODE_BIT = 0x8000;

    U16 width_word;   // with colour A; the mode bit is set for two or four colours
    U16 height_word;  // with colour B; the mode bit makes those four

    static constexpr uint16_t word(int size, int colour, bool mode_bit) {
        return size | colour << COLOUR_SHIFT | (mode_bit ? MODE_BIT : 0);
    }

    int width() const { return width_word & SIZE_MASK; }
    int height() const { return height_word & SIZE_MASK; }
    uint8_t colour_a() const { return width_word >> COLOUR_SHIFT & COLOUR_MASK; }
    uint8_t colour_b() const { return height_word >> COLOUR_SHIFT & COLOUR_MASK; }

    GraphicMode mode() const {
        if ((width_word & MODE_BIT) == 0) return GraphicMode::eight_colours;
        return (height_word & MODE_BIT) == 0 ? GraphicMode::two_colours : GraphicMode::four_colours;
    }

    // The colour code of the page that a run's colour field stands for.
    uint8_t colour_code(int field) const;
};
static_assert(sizeof(GraphicImageHeader) == 4);
