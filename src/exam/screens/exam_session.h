// An open exam, from patient data through the study programs to the page list and back, until the
// operator leaves it.
#pragma once

#include "exam/store/exam_list.h"

// False when no exam was begun: it couldn't be made, or its patient data couldn't be read.
bool exam_take_new(int protocol_number);

// A new exam for the patient of an archived report. False when none was begun.
bool exam_take_with_history(int protocol_number, const std::string& archived_report);

// Opens the selected exam at its page list. False when it can't be opened.
bool exam_take_up(ExamList& list);
