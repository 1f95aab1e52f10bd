// When a test was taken, in seconds from the start of the exam. It is 0 when either time is
// unknown, and negative for a test taken over from an earlier exam.
#pragma once

#include "pagegen/page/page.h"

float page_seconds_to(const Page& page, uint32_t time);
float page_seconds_to_cursor(const Page& page, const TestDataRecord& test);
