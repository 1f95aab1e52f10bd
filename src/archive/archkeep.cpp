// ARCHKEEP: reindexes the archive, identifies an archived report, or carries one into a new exam.
//
//   ARCHKEEP dbindex
//   ARCHKEEP archkeep REPORT                    the protocol number goes to the result word
//   ARCHKEEP archkeep REPORT ANYTHING           the same, and it prints what it finds
//   ARCHKEEP archkeep REPORT EXAM PROTOCOL

#include "archive/history.h"
#include "archive/identify/identify.h"
#include "archive/reindex/reindex_screen.h"
#include "common/gate/client.h"
#include "common/text/text.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/programs.h"

namespace {

KeeperResult identify(std::string_view path, Diagnostics diagnostics) {
    const std::optional<ArchivedReport> report = archived_report_load(path);
    if (!report) return KEEPER_BAD_FILE;
    StudyCatalog catalog;
    return identify_study(*report, catalog, diagnostics);
}

KeeperResult diagnose(std::string_view path) {
    console_write(text_printf("ARCHKEEP returned: %i\n", identify(path, Diagnostics::on)));
    console_write(text_printf("ARCHKEEP result: %i\n", low_memory().child_result_word));
    return KEEPER_DONE;
}

KeeperResult carry_history(std::string_view path, std::string_view exam,
                           std::string_view protocol_name) {
    if (!svc_bind()) return KEEPER_FAILED;
    return history_carry_over(svc_setup_block(), static_cast<int16_t>(leading_number(exam)), path,
                              protocol_name);
}

KeeperResult run_on_report(Arguments arguments) {
    switch (arguments.size()) {
    case 1: return identify(arguments[0], Diagnostics::off);
    case 2: return diagnose(arguments[0]);
    case 3: return carry_history(arguments[0], arguments[1], arguments[2]);
    default: return KEEPER_LEFT;
    }
}

}  // namespace

PROGRAM_ENTRY int archkeep_main(Arguments arguments) {
    const std::string keyword = arguments.size() > 1 ? text_lower(arguments[1]) : "";
    if (keyword == "archkeep") return run_on_report(arguments.subspan(2));
    // A reindex rebuilds the index from the directory it is given: only the site's archive 1.
    if (keyword == "dbindex" && svc_bind() && svc_setup_is_the_sites())
        reindex_screen(archive_1(svc_setup_block()));
    return KEEPER_LEFT;
}
