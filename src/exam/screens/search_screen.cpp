#include "exam/screens/search_screen.h"

#include "common/gate/client.h"
#include "common/records/archive_directory.h"
#include "common/records/archive_index.h"
#include "exam/jobs/import_data.h"
#include "exam/screens/exam_session.h"
#include "exam/screens/keyboard_screen.h"
#include "exam/screens/list_screen.h"
#include "exam/screens/print_screen.h"
#include "exam/screens/screen_parts.h"
#include "exam/screens/study_menu.h"
#include "exam/store/archive_search.h"

namespace {

enum : int16_t {
    BTN_NAME = FIRST_OWN_CODE,
    BTN_ID,
    BTN_DATE,
    BTN_PRINT,
    BTN_DELETE,
    BTN_OTHER_TABLE,
    BTN_UPDATE_HISTORY,
};

constexpr const char* INDEX_MISSING = "Database missing: Reindex for speed";
constexpr const char* INDEX_CORRUPT = "Database corrupt: Reindex for speed";
constexpr size_t LONGEST_IMPORTED_NAME = 28;
constexpr int LONGEST_TYPED_PARAMETER = 27;

struct SearchScreen {
    ExamList list{.in_data_directory = false};
    SearchParameters wanted;
    LineEditor editor{OSK_SEARCH_CELLS};
    const char* second_column = "TYPE";
    bool index_trusted = true;
    bool name_imported = false;
    bool exam_begun = false;     // by Update History
    bool shows_results = false;  // else the buttons for the parameters
    bool searching_again = false;
};

std::vector<ButtonRecord> search_buttons(const SearchScreen& screen) {
    constexpr Rect LEFT = {0, 314, 193, 365};
    constexpr Rect MIDDLE = {199, 314, 440, 365};
    constexpr Rect RIGHT = {446, 314, 639, 365};
    constexpr Rect CENTRE = {199, 371, 440, 422};
    std::vector<ButtonRecord> buttons = {
        button("Update History", {199, 428, 440, 479}, 'u', BTN_UPDATE_HISTORY),
        button("EXIT", {446, 428, 639, 479}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
    };
    if (screen.shows_results) {
        buttons.push_back(button("View", LEFT, 'v', BTN_VIEW));
        buttons.push_back(button("Print", MIDDLE, 'p', BTN_PRINT));
        buttons.push_back(button("Delete", RIGHT, KEY_DEL, BTN_DELETE));
        buttons.push_back(button("Search Again", CENTRE, 's', BTN_OTHER_TABLE));
        show_buttons(buttons, {BTN_OTHER_TABLE}, !screen.name_imported);
    } else {
        buttons.push_back(button("NAME", LEFT, 'n', BTN_NAME));
        buttons.push_back(button("ID", MIDDLE, 'i', BTN_ID));
        buttons.push_back(button("DATE", RIGHT, 'd', BTN_DATE));
        buttons.push_back(button("Cancel Search", CENTRE, 'c', BTN_OTHER_TABLE));
        show_buttons(buttons, {BTN_OTHER_TABLE, BTN_UPDATE_HISTORY}, screen.searching_again);
    }
    return list_screen_buttons(std::move(buttons), {0, 371, 193, 422}, {0, 428, 193, 479});
}

// An index that has failed once isn't asked again.
void search(SearchScreen& screen) {
    if (!screen.index_trusted) {
        screen.list.entries = archive_search_scan(svc_setup_block(), screen.wanted);
        screen.list.cursor = {};
        screen.second_column = "ID";
        return;
    }
    IndexSearch found = archive_search(svc_setup_block(), screen.wanted);
    screen.list.entries = std::move(found.entries);
    screen.index_trusted = found.index == IndexState::sound;
    if (!screen.index_trusted)
        shown(found.index == IndexState::missing ? INDEX_MISSING : INDEX_CORRUPT);
}

// A typed text is kept between two stars, so that it is found anywhere in its field.
bool archive_search_edit_parameter(LineEditor& editor, std::string& parameter,
                                   std::string_view prompt) {
    const std::string typed = parameter.empty() ? "" : parameter.substr(1, parameter.size() - 2);
    keyboard_screen_begin("Enter Search Parameter", osk_buttons(), editor, prompt, typed,
                          prompt.size() + LONGEST_TYPED_PARAMETER);
    const EditEnding ending = edit_osk_run_line(editor, osk_buttons());
    svc_wait_release_text(osk_buttons());
    if (ending == EDIT_NEXT) parameter = '*' + editor.value() + '*';
    return ending == EDIT_NEXT;
}

void search_by(SearchScreen& screen, std::string& parameter, std::string_view prompt) {
    screen.shows_results = true;
    const bool given = screen.name_imported && &parameter == &screen.wanted.name;
    if (!given && !archive_search_edit_parameter(screen.editor, parameter, prompt)) return;
    screen.list.cursor.selected = 0;
    search(screen);
}

// The index that a delete clears describes the site's archive 1, whichever archive the search
// looked in.
void delete_selected(SearchScreen& screen) {
    if (screen.list.empty()) return;
    if (!svc_setup_is_the_sites()) {
        shown("Setup file unreadable; no delete.");
        return;
    }
    if (!archive_1(svc_setup_block()).is_directory()) {
        shown(setup_path_refusal("Archive Path 1"));
        return;
    }
    if (!svc_confirm()) return;
    archive_delete_entry(svc_setup_block(), screen.list.selected());
    search(screen);
}

// False when no exam was asked for after all.
bool update_history(SearchScreen& screen) {
    const ExamList& list = screen.list;
    if (list.empty()) return false;
    const int protocol = menu_choose_study();
    if (protocol < 0) return false;
    screen.exam_begun =
        exam_take_with_history(protocol, exam_list_path(svc_setup_block(), list, list.selected()));
    return true;
}

// False when the screen is done.
bool act_on(SearchScreen& screen, int code) {
    switch (code) {
    case BTN_NAME: search_by(screen, screen.wanted.name, "NAME: "); break;
    case BTN_ID: search_by(screen, screen.wanted.id, "ID: "); break;
    case BTN_DATE: search_by(screen, screen.wanted.date, "DATE: "); break;
    case BTN_VIEW: view_selected(screen.list); break;
    case BTN_PRINT: print_screen(screen.list); break;
    case BTN_DELETE: delete_selected(screen); break;
    case BTN_OTHER_TABLE:
        screen.shows_results = !screen.shows_results;
        screen.searching_again = true;
        break;
    case BTN_UPDATE_HISTORY: return !update_history(screen);
    default: return false;
    }
    return true;
}

}  // namespace

bool archive_search_screen() {
    SearchScreen screen;
    screen.index_trusted = File::open(ARCHIVE_INDEX_PATH).status() == FileStatus::ok;
    if (!screen.index_trusted) shown(INDEX_MISSING);
    if (const std::optional<ImportedFields> imported = import_fields()) {
        screen.wanted.name = imported->name.substr(0, LONGEST_IMPORTED_NAME);
        screen.name_imported = true;
        act_on(screen, BTN_NAME);
    }

    while (true) {
        const std::vector<ButtonRecord> buttons = search_buttons(screen);
        const ScrollList rows =
            patient_list_draw_screen(screen.list, buttons.data(), screen.second_column);
        if (!act_on(screen, scroll_list_choose(rows, buttons.data()))) return screen.exam_begun;
    }
}
