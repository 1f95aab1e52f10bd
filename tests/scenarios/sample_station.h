// The whole station on the sample drive.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "sample/installation.h"
#include "support/station.h"

constexpr std::string_view FIRST_ARCHIVED = "C:\\ARCHIVE\\1";

class SampleStation : public Station {
public:
    SampleStation() {
        std::filesystem::remove_all(root());
        std::filesystem::create_directory(root());
        EXPECT_TRUE(install_sample(root()));
    }

    Outcome play(std::string_view script) { return run({"STATION"}, script); }

    std::string print_job() const { return host_file_text(host("C:\\PRINTER.PCL")); }
};

inline std::string whole_exam_script() {
    return host_file_text(STATION_SOURCE_DIR "/scripts/whole-exam.txt");
}

// From the main screen to the first test of a study, by its numbers in the menu.
inline std::string begin_study(int group, int study, const std::string& patient) {
    return "wait 500; key enter; key " + std::to_string(group) + "; key " + std::to_string(study) +
           "; type " + patient + "; key enter; type 4711; key enter; key enter; key enter; ";
}
