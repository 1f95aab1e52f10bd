// Reports that PAGEGEN builds in the test's own process, and what the identification makes of them.
#pragma once

#include "archive/identify/identify.h"
#include "pagegen/run.h"
#include "test_studies.h"

using Tests = std::map<int, TestDataRecord>;  // by record number; the others have no data

inline ImportedText no_import(int) {
    return {};
}

// The exam has these tests and no others.
inline Bytes built_report(const ScratchDrive& drive, int exam, int protocol_number,
                          const ProtocolBuilder& protocol, const Tests& tests,
                          const ImportReader& imports = no_import) {
    for (const std::string& name : drive.list("C:\\DATA")) {
        if (name.ends_with("." + std::to_string(exam))) drive.remove("C:\\DATA\\" + name);
    }
    write_protocol(drive, protocol_number, protocol);
    write_exam(drive, exam, protocol_number, {});
    for (const auto& [record, test] : tests) {
        TestDataRecord own = test;
        own.study_file = study_file_name(std::to_string(protocol_number));
        write_test(drive, record, exam, own);
    }
    EXPECT_EQ(pagegen_run("C:\\DATA\\", std::to_string(exam), imports), PAGEGEN_DONE);
    return drive.read(report_path(drive.setup(), exam));
}

inline std::optional<int> identified(const Bytes& report) {
    StudyCatalog catalog;
    return identified_study_number(archived_report_parse(report).value(), catalog);
}
