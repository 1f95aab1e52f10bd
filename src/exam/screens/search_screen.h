// Searching the archive, and what can be done with the reports that were found.
#pragma once

// Runs until EXIT, or until the exam that Update History made has been left. False when no exam
// was begun.
bool archive_search_screen();
