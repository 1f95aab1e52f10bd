// The exam that is being worked on: making it, taking it up again, and its report's header.
#pragma once

#include "exam/store/exam_list.h"
#include "exam/store/failure.h"
#include "exam/store/protocol.h"

struct OpenExam {
    int number = 0;
    int protocol_number = 0;
    ProtocolPages protocol;
    ReportHeader header;      // as it is on the disk
    bool has_report = false;  // without one, the next scan would delete the exam's tests
    ListCursor page;
};

struct NewExam {
    int protocol_number = 0;
    int64_t start_time = 0;

    // At most one of these: the header of the same patient's study before, or the path of the
    // archived report whose history is carried over.
    const ReportHeader* previous_study = nullptr;
    std::string archived_report;
};

// Makes the exam under the lowest free number, adds it to the current exams and selects it.
// A failure leaves `list` and `exam` as they were.
Failure exam_create(const SetupBlock& setup, const NewExam& request, ExamList& list,
                    OpenExam& exam);

// None when the exam's report, identity or protocol can't be read.
std::optional<OpenExam> exam_resume(const SetupBlock& setup, int number);

enum class HeaderRead : uint8_t { whole, incomplete, unreadable };

// Reads the header afresh. What a missing or short report lacks is empty.
HeaderRead exam_read_header(const SetupBlock& setup, OpenExam& exam);

// Replaces the report by its header with these fields. Its page has to be built again.
bool exam_save_patient(const SetupBlock& setup, OpenExam& exam, const PatientBlock& patient);

// The exam's entry as the list should show it now.
CurrentPatientEntry exam_entry(const OpenExam& exam);

// Deletes the report and the side files if it is certain that no page holds data.
void exam_discard_if_empty(const SetupBlock& setup, OpenExam& exam);
