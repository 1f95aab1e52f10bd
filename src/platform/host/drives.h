// Drive letters as host folders, and the way from a DOS path to a host path.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/files.h"

void drive_mount(char letter, std::string folder);
const std::map<char, std::string>& mounted_drives();

struct HostPath {
    FileStatus status = FileStatus::not_found;
    std::string path;  // also of a file that is yet to be made; empty when it can't be
};

// Finds a file or directory without regard to case. Never leads out of the drive's folder.
HostPath host_path(std::string_view dos_path);

bool drive_make_directory(std::string_view dos_path);

// What the host's errno means to a program.
FileStatus file_status_of(int host_error);
