// The screen as a picture file.
#pragma once

#include <string>

// Writes a 640 x 480 PNG.
bool save_screenshot(const std::string& path);
