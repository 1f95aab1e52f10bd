// A report doesn't say which protocol made it. The first one in the menu that could have placed
// every element of its page is taken for it.
#pragma once

#include "archive/identify/archived_report.h"
#include "archive/identify/study_catalog.h"
#include "archive/result.h"

// Whether every section that matches is printed.
enum class Diagnostics : bool { off, on };

// When it is done, the result word holds the protocol's number, or 0 when none matched.
KeeperResult identify_study(const ArchivedReport& report, StudyCatalog& catalog,
                            Diagnostics diagnostics = Diagnostics::off);

// The number alone; none when the search could not run.
std::optional<int> identified_study_number(const ArchivedReport& report, StudyCatalog& catalog);
