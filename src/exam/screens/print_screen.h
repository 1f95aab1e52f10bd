// Choosing listed reports to print, with the state of the printer in view.
#pragma once

#include "exam/store/exam_list.h"

// Runs until Cancel or one of the print buttons.
void print_screen(ExamList& list);
