// The sample station set up with patient import, two archives and an export destination.
#pragma once

#include <filesystem>

#include "common/text/text.h"
#include "sample/studies/page.h"
#include "sample/studies/tests.h"
#include "scenarios/sample_station.h"
#include "support/exam_files.h"

constexpr std::string_view IMPORT_DIR = "C:\\IMPORT\\";
constexpr std::string_view SECOND_ARCHIVE_DIR = "C:\\ARCHIVE2\\";
constexpr std::string_view SECOND_ARCHIVE_EXT = "QVR";

// Each patient's every text carries one word that no other patient's does.
struct ImportedPatient {
    std::string word;
    std::string name;
    std::string id;
    bool has_order = true;  // the import program writes an EXPORT.DAT for the patient
};

inline const std::array<ImportedPatient, 3> IMPORTED = {{
    {"ALPHA", "ROE ALPHA", "ALPHA-11"},
    {"BRAVO", "DOE BRAVO", "BRAVO-22", false},
    {"CHARLIE", "LEE CHARLIE", "CHARLIE-33"},
}};

// The import program gives them in this order, over and over: the first one comes again to be
// followed up.
inline const std::array<size_t, 4> IMPORT_TURNS = {0, 1, 0, 2};

// The text of an import record other than the name and the ID.
inline std::string imported_text(const ImportedPatient& patient, int record) {
    return text_printf("%s %d", patient.word.c_str(), record);
}

// What the second patient's exam is renamed to on Pat. Info: name, ID and ward.
inline const ImportedPatient RENAMED = {"DELTA", "POE DELTA", "DELTA-44"};

// The hand study of the menu, whose report also shows imported texts.
constexpr int IMPORTING_STUDY = 5;
constexpr int IMPORTED_RECORDS = 8;
constexpr int IMPORT_RECORD_BYTES = 4920;

class ConfiguredStation : public SampleStation {
public:
    explicit ConfiguredStation(uint8_t import_code = IMPORT_CLEAR_AT_START |
                                                     IMPORT_CLEAR_BEFORE_RUN) {
        for (const std::string_view directory : {IMPORT_DIR, SECOND_ARCHIVE_DIR, OUT_DIR})
            make_directory(directory);
        change_setup([import_code](SetupBlock& setup) {
            setup.patient_import_control = "C:\\PROGRAMS\\FETCH";
            setup.patient_import_path = IMPORT_DIR;
            setup.patient_import_code = import_code;
            setup.archive_path_2 = SECOND_ARCHIVE_DIR;
            setup.archive_ext_2 = SECOND_ARCHIVE_EXT;
            setup.exp_control_1 = "C:\\PROGRAMS\\SENDER";
            setup.export_path_1 = OUT_DIR;
            setup.export_code_1 = EXPORT_CLEAR_BEFORE_RUN;
        });
        write_protocol(*this, IMPORTING_STUDY, importing_study());
        stand_ins["FETCH"] = [this](Arguments) { return fetch(); };
        stand_ins["SENDER"] = [this](Arguments arguments) { return send(arguments); };
        std::filesystem::create_directory(exported());
    }

    // What the export program was handed, one folder for each report.
    std::string exported() const { return beside("exported"); }

private:
    static constexpr std::string_view OUT_DIR = "C:\\OUT\\";

    static ProtocolBuilder importing_study();

    // The import program takes the patients in turn.
    int fetch() const {
        const std::string turns = beside("imports");
        const int turn = static_cast<int>(host_file_text(turns).size());
        write_host_file(turns, std::string(turn + 1, '.'));
        const ImportedPatient& patient = IMPORTED[IMPORT_TURNS[turn % IMPORT_TURNS.size()]];
        std::string records;
        for (int record = 1; record <= IMPORTED_RECORDS; ++record) {
            std::string text = record == 1   ? patient.name
                               : record == 2 ? patient.id
                                             : imported_text(patient, record);
            text.resize(IMPORT_RECORD_BYTES, '\0');
            records += text;
        }
        write_text(std::string(IMPORT_DIR) + "IMPORT.DAT", records);
        if (patient.has_order)
            write_text(std::string(IMPORT_DIR) + "EXPORT.DAT", "order of " + patient.word);
        return 0;
    }

    // The export program keeps the report it was handed, the list line and the import files.
    int send(Arguments arguments) const {
        if (arguments.size() != 4) return 1;
        if (arguments[1] == "END") return 0;
        namespace fs = std::filesystem;
        const auto count = std::distance(fs::directory_iterator(exported()), {});
        const std::string bundle = exported() + text_printf("/%ld", count);
        fs::create_directory(bundle);
        const auto keep = [&](const std::string& path, const std::string& as) {
            if (exists(path)) fs::copy_file(host(path), bundle + '/' + as);
        };
        keep("C:\\DATA\\" + arguments[1] + ".PDF", "REPORT");
        keep("C:\\TEMP\\EXINFO", "EXINFO");
        keep(std::string(IMPORT_DIR) + "IMPORT.DAT", "IMPORT.DAT");
        keep(std::string(IMPORT_DIR) + "EXPORT.DAT", "EXPORT.DAT");
        return 0;
    }
};

// Two fingers, and the ward and a note of the import beside them.
inline ProtocolBuilder ConfiguredStation::importing_study() {
    constexpr int16_t TRACE_Y = 330;
    constexpr int16_t TEXT_Y = 1200;
    constexpr uint8_t INSTEAD_OF_THE_TEXT = 0x80;
    ProtocolBuilder protocol("Finger PPG, right hand");
    protocol.add("Right thumb", solo_ppg({'A', RIGHT_TRACE_X, TRACE_Y}, SIDE_RIGHT, "Right thumb"));
    protocol.add("Right index finger",
                 solo_ppg({'B', LEFT_TRACE_X, TRACE_Y}, SIDE_RIGHT, "Right index finger"));
    for (const int record : {3, IMPORTED_RECORDS}) {
        protocol.add("Imported",
                     TextRecord{.place_x = RIGHT_TRACE_X,
                                .place_y = static_cast<int16_t>(TEXT_Y + 100 * record),
                                .text_condition = "1",
                                .text_value = "none",
                                .text_format = "%s",
                                .text_import = static_cast<uint8_t>(INSTEAD_OF_THE_TEXT | record)});
    }
    protocol.add_page_header({.title_default = "FINGER PPG",
                              .extra_label_1 = "Ward: ",
                              .extra_label_2 = "Examiner: ",
                              .form_flags_a = FORM_EXTRA_1_EDITABLE << 1,
                              .form_flags_b = FORM_EXTRA_1_FROM_IMPORT});
    return protocol;
}
