// The page list of the open exam: the patient's fields, a row for each test, and the buttons.
#pragma once

#include "exam/screens/scroll_list.h"
#include "exam/store/open_exam.h"

enum class PageListChoice : int16_t {
    back = FIRST_SCREEN_CODE,
    main_menu,
    new_study,
    patient_info,
    print,
    export_report,
    strip,
    archive,
    view,
};

const ButtonRecord* page_list_buttons();

// Returns the rows for polling.
ScrollList page_list_draw(OpenExam& exam);
