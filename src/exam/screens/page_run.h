// Going from one study program to the next, as their exit codes ask.
#pragma once

#include "exam/store/open_exam.h"

constexpr int BEFORE_FIRST_PAGE = -1;

// Returns the row at which to show the page list, which may lie outside it, or BEFORE_FIRST_PAGE.
int page_run(OpenExam& exam, int row);

// Builds the open exam's page and shows it, unless no page holds data.
void view_open_exam(const OpenExam& exam);
