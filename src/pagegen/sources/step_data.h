// Finding the test that a protocol record shows.
#pragma once

#include "pagegen/sources/exam.h"

// A record without a source step shows its own test. One with a source step shows that step of this
// exam when it has the same page name, else that step of the patient's exam nearest in time, and
// failing that its own test. A test from another step is also saved as the record's own.
TestFile page_load_step_data(Exam& exam, int index, const StudyRecord& record);
