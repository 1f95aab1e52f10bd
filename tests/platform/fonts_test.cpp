#include "platform/fonts.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::IsEmpty;

namespace {

constexpr uint8_t ARROWS[] = {0x18, 0x19, 0x1A, 0x1B};
constexpr uint8_t TRIANGLES[] = {0x1E, 0x1F, 0x10, 0x11};  // up, down, right, left

// A text read from a file or an import may hold any code but the NUL that ends it. Only the space
// and the no-break space are meant to show nothing.
template <size_t Rows>
std::vector<int> blank_codes(const Font<Rows>& font) {
    std::vector<int> codes;
    for (int code = 1; code < 0xFF; ++code) {
        const bool blank = std::ranges::all_of(font[code], [](uint8_t row) { return row == 0; });
        if (blank && code != ' ') codes.push_back(code);
    }
    return codes;
}

template <size_t Rows>
void expect_glyphs_of_their_own(const Font<Rows>& font) {
    EXPECT_THAT(blank_codes(font), IsEmpty());
    for (size_t i = 0; i < std::size(ARROWS); ++i) EXPECT_NE(font[TRIANGLES[i]], font[ARROWS[i]]);
}

TEST(Fonts, EveryCodeThatATextCanHoldShowsItsOwnShape) {
    {
        SCOPED_TRACE("8x8");
        expect_glyphs_of_their_own(FONT_8X8);
    }
    {
        SCOPED_TRACE("8x14");
        expect_glyphs_of_their_own(FONT_8X14);
    }
    SCOPED_TRACE("6x12");
    expect_glyphs_of_their_own(FONT_6X12);
}

}  // namespace
