/*
 * Writes two-colour pixel rows to the VGA's four colour planes. vga_set_color prepares the
 * set/reset registers and notes the planes that need inverted bytes; vga_put relies on both, so
 * the colour has to be set first.
 */
#include "common/ui/direct_video.h"

#include <algorithm>
#include <array>

#include "platform/ports.h"

namespace {

// Planes that are set in the background only. Set/reset can't give them: they take the bytes
// inverted, in a second pass.
uint8_t inverted_planes = 0;

void set_register(uint16_t index_port, uint8_t index, uint8_t value) {
    port_out(index_port, index);
    port_out(index_port + 1, value);
}

}  // namespace

void vga_set_color(ColorPair colors) {
    set_register(PORT_VGA_GRAPHICS, VGA_SET_RESET, colors.foreground);
    // Planes on which both colours agree get a constant from set/reset, and the others follow the
    // bytes. White (15) on blue (1) fixes plane 0 at 1 and leaves planes 1 to 3 to the bytes.
    set_register(PORT_VGA_GRAPHICS, VGA_ENABLE_SET_RESET,
                 ~(colors.foreground ^ colors.background) & VGA_ALL_PLANES);
    set_register(PORT_VGA_GRAPHICS, VGA_MODE, 0);
    inverted_planes = colors.background & ~colors.foreground;
}

void vga_put(int y, int column, std::span<const uint8_t> bytes) {
    // Only the column is clipped; `y` has to be on the screen.
    if (column < 0 || column >= VGA_ROW_BYTES) return;
    bytes = bytes.first(std::min<size_t>(bytes.size(), VGA_ROW_BYTES - column));
    const int offset = y * VGA_ROW_BYTES + column;
    if (inverted_planes == 0) return video_memory_write(offset, bytes);

    std::array<uint8_t, VGA_ROW_BYTES> inverted{};
    std::ranges::transform(bytes, inverted.begin(), [](uint8_t byte) { return ~byte; });
    set_register(PORT_VGA_SEQUENCER, VGA_MAP_MASK, inverted_planes);
    video_memory_write(offset, std::span(inverted).first(bytes.size()));
    set_register(PORT_VGA_SEQUENCER, VGA_MAP_MASK, ~inverted_planes & VGA_ALL_PLANES);
    video_memory_write(offset, bytes);
    // The single-pass path above doesn't set the map mask, so it must be left with all planes
    // open.
    set_register(PORT_VGA_SEQUENCER, VGA_MAP_MASK, VGA_ALL_PLANES);
}

void vga_clear_screen() {
    constexpr std::array<uint8_t, VGA_ROW_BYTES> BLANK_ROW{};
    for (int y = 0; y < SCREEN_HEIGHT; ++y) vga_put(y, 0, BLANK_ROW);
}
