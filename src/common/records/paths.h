// The station's fixed places on drive C.
#pragma once

#include <string>
#include <string_view>

inline const std::string PROGRAMS_DIR = "C:\\PROGRAMS\\";
inline const std::string STUDIES_DIR = "C:\\STUDIES\\";
inline const std::string DIAGS_DIR = "C:\\STUDIES\\DIAGS\\";
inline const std::string TEMP_DIR = "C:\\TEMP\\";
inline const std::string GRAPHIC_DIR = "C:\\GRAPHIC\\";

constexpr std::string_view DATA_DIR = "C:\\DATA\\";
constexpr std::string_view LOGO_PATH = "C:\\GRAPHIC\\w6logo.img";

// Whether a name that came out of a file stays in the directory that it is appended to.
inline bool is_bare_file_name(std::string_view name) {
    return !name.empty() && name[0] != '.' &&
           name.find_first_of("\\/:*?") == std::string_view::npos;
}
