// EXAMDESK: the exam manager. "M" takes a new exam, "P" lists the current ones, and any other
// argument searches the archive.

#include "common/gate/client.h"
#include "common/ui/text_8x14.h"
#include "exam/screens/exam_session.h"
#include "exam/screens/patient_list_screen.h"
#include "exam/screens/search_screen.h"
#include "exam/screens/study_menu.h"
#include "platform/programs.h"

namespace {

constexpr int EXIT_CANNOT_START = 4;

}  // namespace

PROGRAM_ENTRY int examdesk_main(Arguments arguments) {
    if (arguments.size() != 2 || !svc_bind()) return EXIT_CANNOT_START;
    txt_load_font_pointer();

    if (arguments[1].starts_with('M')) {
        // An imported patient stays loaded until an exam has been begun, so that the next Studies
        // or Lookup takes the import again.
        const int protocol = menu_choose_study();
        if (protocol <= 0 || !exam_take_new(protocol)) return 0;
    } else if (arguments[1].starts_with('P')) {
        svc_import_export(IMPX_CLEAR);
        patient_list_screen();
    } else if (!archive_search_screen()) {
        return 0;
    }
    svc_import_export(IMPX_CLEAR);
    return 0;
}
