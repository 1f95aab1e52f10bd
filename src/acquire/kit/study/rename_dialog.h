// "Rename as:", for a test that was taken on the wrong page.
#pragma once

#include "acquire/kit/study/buttons.h"
#include "acquire/kit/study/study_run.h"

// Opens over a review, once that review's button is let go, and leaves its panel on the screen.
// OK makes the chosen page the current one and takes its title; the settings in hand stay.
void rename_dialog(StudyRun& run, const ButtonRecord* review_buttons,
                   StepCodes arrows = {BTN_GAIN_UP, BTN_GAIN_DOWN});

// A pair's site label, or a single test's page name.
std::string page_title(const StudyRun& run, const RecordHead& head);
