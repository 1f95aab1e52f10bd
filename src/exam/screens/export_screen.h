// Choosing current exams to export, and where to.
#pragma once

#include "exam/store/exam_list.h"

// Runs until Cancel or one batch; not at all while no destination is set up.
void export_screen(ExamList& list);
