// The screen of exams behind the current patients, printing, archiving, export and the search.
// They differ in their buttons.
#pragma once

#include "exam/screens/scroll_list.h"

// The buttons that several of the screens have.
enum ListScreenCode : int16_t {
    BTN_PAGE = FIRST_SCREEN_CODE,
    BTN_PATIENT,
    BTN_ALL,
    BTN_VIEW,
    BTN_LEAVE,
    FIRST_OWN_CODE,
};

constexpr uint16_t KEY_CTRL_A = 0x01;
constexpr uint16_t KEY_CTRL_B = 0x02;

// For BTN_PAGE, BTN_PATIENT and BTN_ALL.
std::optional<Scope> scope_of(int code);

std::vector<ButtonRecord> list_screen_buttons(std::vector<ButtonRecord> own, Rect up, Rect down);

// Returns the rows for polling.
ScrollList patient_list_draw_screen(ExamList& list, const ButtonRecord* buttons,
                                    const char* second_column = "TYPE");

// Shows the selected exam's report, if there is one, after building it where that is due.
void view_selected(const ExamList& list);
