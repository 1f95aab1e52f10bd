// The pictures on the sample's reports, as .gph files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A left leg from the front, from the thigh to the toes. Its inner side is on the left.
constexpr std::string_view LEG_PICTURE = "leg.gph";
constexpr int16_t LEG_WIDTH = 330;
constexpr int16_t LEG_HEIGHT = 1160;
constexpr int16_t LEG_AXIS = 135;

std::vector<uint8_t> leg_picture();
std::vector<uint8_t> header_logo_picture();
