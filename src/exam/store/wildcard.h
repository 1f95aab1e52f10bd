// Matching a patient's name, ID or date against a search parameter.
#pragma once

#include <string_view>

// Case doesn't matter. "?" is any character and "*" any run of them. What follows the last "*"
// has to end the text; a pattern without one only has to begin it.
bool archive_wildcard_match(std::string_view text, std::string_view pattern);
