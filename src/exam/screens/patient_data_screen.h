// "Edit Patient Data": the open exam's patient fields, one after the other, and their saving.
#pragma once

#include "exam/store/open_exam.h"

// True when the operator went on past the last field, false after EXIT. Only after EXIT can the
// exam still be without a report.
bool patient_data_edit(OpenExam& exam, PatientField start);

// For an exam that has just been made with the header of the same patient's study before. False,
// once the operator has been told, when the patient's import can't be read: the exam mustn't go on
// without it.
bool patient_data_carry_over(OpenExam& exam, const CarryOverFields& carried);
