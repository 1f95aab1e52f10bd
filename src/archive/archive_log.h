// The log of what the archive keeper found wrong, for whoever services the station.
#pragma once

#include <string>

// The line is lost when the log can't be written.
void archive_log_line(const std::string& text);
