// The trace file: a line for each program that starts or ends, and each byte sent on a line.
#pragma once

#include <string>

void trace_to(const std::string& path);
