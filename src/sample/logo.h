// The logo on the main screen.
#pragma once

#include <cstdint>
#include <vector>

// In the graphics library's image format.
std::vector<uint8_t> logo_image();

// A pulse wave with its dicrotic notch, from 0 to about 1.
double pulse_height(double beats);
