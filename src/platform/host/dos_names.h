// The rules of DOS file names: case, wildcards and order.
#pragma once

#include <string>
#include <string_view>

std::string dos_upper(std::string_view name);

// Both in upper case. Name and extension match apart, so "*.*" finds "17" and "*" not "17.QVR".
bool dos_name_matches(std::string_view pattern, std::string_view name);

// Runs of digits compare as numbers.
bool natural_less(std::string_view a, std::string_view b);

// Where the last part of a path starts.
size_t dos_name_start(std::string_view path);
