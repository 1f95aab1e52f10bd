// The logo on the main screen.
#pragma once

#include <cstdint>
#include <vector>

// In the graphics library's image format.
std::vector<uint8_t> logo_image();
