// Choosing current exams to archive.
#pragma once

#include "exam/store/exam_list.h"

// Runs until Cancel or one confirmed archiving, after which the list is scanned again.
void archive_screen(ExamList& list);
