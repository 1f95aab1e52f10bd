// Starting the study program for a run of pages.
#pragma once

#include "exam/store/open_exam.h"

// Rows of one type whose records follow one another: one start of a program takes them all.
struct PageRun {
    int first_row = 0;
    int count = 0;
};

PageRun page_run_around(std::span<const PageRow> rows, int row);

struct StudyEnd {
    int result = 0;  // the exit code, or the negated DOS error
    int row = 0;     // where the operator was; an outside program may name any
};

StudyEnd study_program_run(const OpenExam& exam, PageRun run, int row);
