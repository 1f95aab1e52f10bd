// Writing a .gph picture from its dots.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A dot's colour code: REPORT_WHITE (0) to REPORT_BLACK (7).
using ColourAt = std::function<uint8_t(int x, int y)>;

// In the mode with the fewest colours that holds the picture.
std::vector<uint8_t> picture_file_bytes(int width, int height, const ColourAt& colour_at);
