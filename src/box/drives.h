// Mounting the drives that the box was given.
#pragma once

#include <map>
#include <string>

// Also takes drive C for this box alone, until the process ends.
void mount_drives(const std::map<char, std::string>& drives);
