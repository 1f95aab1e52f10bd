// The screens that show the counters of a reindexing run.
#pragma once

#include <string_view>

#include "archive/reindex/counters.h"

// A cleared screen under a title.
void reindex_draw_title(std::string_view title);

// `status` is the line below the counters.
void reindex_quick_progress(const QuickCounters& counters, std::string_view status);
void reindex_full_progress(const FullCounters& counters, std::string_view status);
void reindex_compress_progress(std::string_view title, const CompressCounters& counters,
                               std::string_view status);
