// The current patients: the exams that are still in the data directory.
#pragma once

// Runs until EXIT, or until the operator leaves an exam that was opened from here.
void patient_list_screen();
