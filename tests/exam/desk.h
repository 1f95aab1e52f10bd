// A station with two protocols and stand-ins for the programs that the exam manager starts.
#pragma once

#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "common/records/archive_index.h"
#include "platform/bios.h"
#include "sample/menu_builder.h"
#include "support/exam_files.h"
#include "support/station.h"

using Texts = std::vector<std::string>;

constexpr const char* START_DATE = " 1/05/2026  9:00 AM";

// Protocol 12 has three runs: records 1 to 4, record 6, and records 7 and 8.
constexpr int LEGS = 12;
constexpr int ARMS = 300;

inline void write_protocols(const ScratchDrive& drive) {
    ProtocolBuilder legs("Lower Arterial");
    legs.add_pair("Thigh", PairVolumeRecord{}, PairVolumeRecord{});
    legs.add_pair("Calf", PairVolumeRecord{}, PairVolumeRecord{});
    legs.add("Caption", TextRecord{});
    legs.add("Brachial", SoloCuffRecord{});
    legs.add("History", NoteRecord{});
    legs.add("Findings", NoteRecord{});
    legs.add_page_header({.title_default = "LOWER EXTREMITY",
                          .extra_label_1 = "Room: ",
                          .extra_label_2 = "Doctor: ",
                          .extra_default_2 = "HOUSE",
                          .form_flags_a = FORM_NAME_AND_ID_EDITABLE | FORM_EXTRA_1_EDITABLE});
    write_protocol(drive, LEGS, legs);

    ProtocolBuilder arms("Upper Arterial");
    arms.add("Finger", SoloPhotoRecord{});
    arms.add_page_header({.title_default = "UPPER EXTREMITY",
                          .extra_label_1 = "Doctor: ",
                          .extra_label_2 = "Side: "});
    write_protocol(drive, ARMS, arms);

    drive.write(
        "C:\\STUDIES\\MENUTREE.MNU",
        menu_file_bytes(submenu("Studies", {study_entry("Legs", LEGS), study_entry("Arms", ARMS),
                                            study_entry("Not installed", 77)})));
}

inline PatientBlock patient(const char* name, const char* id = "", const char* date = START_DATE) {
    return {.patient_name = name, .patient_id = id, .exam_date = date};
}

inline void write_taken_exam(const ScratchDrive& drive, int exam, const PatientBlock& who,
                             int protocol = LEGS) {
    write_exam(drive, exam, protocol, who);
    write_test(drive, 1, exam, blank_test(protocol));
}

inline void write_empty_index(const ScratchDrive& drive) {
    drive.write(ARCHIVE_INDEX_PATH, Bytes(4'300'086));
}

// The lines of the trace that start a program, without the shell's own.
inline Texts runs(const Outcome& outcome) {
    Texts started;
    for (const std::string& line : outcome.programs()) {
        if (line.starts_with("run ") && line != "run STATION" && line != "run SPLASH" &&
            !line.starts_with("run EXAMDESK")) {
            started.push_back(line.substr(4));
        }
    }
    return started;
}

// One start of a study program: whether it captures its current record, and how it ends.
struct StudyStep {
    int exit_code;
    std::optional<int> ends_on = std::nullopt;
    bool captures = true;
};

class Desk : public testing::Test, public Station {
protected:
    Desk() {
        write_protocols(*this);
        // Notes the exam and the imported patient's name, as the page would show it.
        stand_ins["PAGEGEN"] = [this](Arguments arguments) {
            ImportText name{};
            if (svc_bind()) svc_import_export(1, name);
            write_host_file(beside("built"), built() + arguments[1] + ':' + name.data() + ' ');
            return 0;
        };
        stand_ins["PAGEVIEW"] = [](Arguments) { return 0; };
        stand_ins["MONOPRN"] = [](Arguments arguments) {
            return File::create(arguments[2]).write(bytes_of_text('<' + arguments[1] + '>')) ? 0
                                                                                             : 1;
        };
    }

    // The study programs take these steps in turn, and end with EXIT when there are none left.
    void study_steps(const std::vector<StudyStep>& steps) {
        const auto taken = std::make_shared<size_t>();
        for (const char* name : {"PAIRVOL", "SOLOCUFF", "SOLOPHOT", "NOTEPAGE"}) {
            stand_ins[name] = [this, steps, taken](Arguments arguments) {
                const StudyStep step = *taken < steps.size() ? steps[(*taken)++] : StudyStep{1};
                TestDataRecord test = blank_test(std::stoi(arguments[1]));
                test.view_end = 591;
                test.values[591] = 120;
                test.result_text = "Normal";
                if (step.captures)
                    write_test(*this, std::stoi(arguments[5]), std::stoi(arguments[2]), test);
                if (step.ends_on) low_memory().child_result_word = *step.ends_on;
                return step.exit_code;
            };
        }
    }

    // The import program has left a patient for the shell to load.
    void import_patient(const Texts& records) {
        change_setup([](SetupBlock& setup) {
            setup.patient_import_control = "C:\\PROGRAMS\\FETCH";
            setup.patient_import_path = "C:\\IMPORT\\";
        });
        make_directory("C:\\IMPORT");
        write_import("C:\\IMPORT\\IMPORT.DAT", records);
        write_text("C:\\IMPORT\\EXPORT.DAT", "order of " + records[0]);
    }

    void write_import(std::string_view path, const Texts& records) {
        std::string content(8 * IMPORT_RECORD_SIZE, '\0');
        for (size_t i = 0; i < records.size(); ++i)
            records[i].copy(&content[i * IMPORT_RECORD_SIZE], IMPORT_RECORD_SIZE);
        write_text(path, content);
    }

    // From the main screen and back to it. The script has to leave the exam manager.
    Outcome operate(const std::string& script) {
        const Outcome outcome = run({"STATION"}, "wait 3000; " + script + "; wait 500; key esc");
        EXPECT_EQ(outcome.exit_code, 0) << testing::PrintToString(outcome.programs());
        return outcome;
    }

    std::string built() const { return host_file_text(beside("built")); }
    Texts data_files() const { return list("C:\\DATA"); }

    PatientBlock patient_of(int exam) const {
        return read_as<ReportHeader>(report_path(setup(), exam)).patient;
    }
};
