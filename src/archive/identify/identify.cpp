/*
 * Walks the menu's studies in order, loading each protocol as it is reached, and stops at the
 * first that passes all six section tests. Loaded protocols stay in the catalog for later reports.
 * The answer travels through a result word in low memory, which identify_study writes and
 * identified_study_number reads back.
 */
#include "archive/identify/identify.h"

#include "archive/identify/section_matching.h"
#include "archive/identify/text_matching.h"
#include "common/text/text.h"
#include "platform/bios.h"
#include "platform/console.h"

namespace {

bool matches(const ArchivedReport& report, const ProtocolRecords& protocol,
             Diagnostics diagnostics) {
    const auto section = [&](const char* name, bool matched) {
        if (matched && diagnostics == Diagnostics::on) {
            console_write(text_printf("%s match: %s\n", name, protocol.file_name.c_str()));
        }
        return matched;
    };
    // The chain stops at the first section that fails, so the last line printed names the section
    // before it.
    return section("Header", ident_match_header(report, protocol)) &&
           section("Waveforms", ident_match_waveforms(report, protocol)) &&
           section("Pressures", ident_match_pressures(report, protocol)) &&
           section("Lines", ident_match_lines(report, protocol)) &&
           section("Graphics", ident_match_graphics(report, protocol)) &&
           section("Text", ident_match_text(report, protocol));
}

}  // namespace

KeeperResult identify_study(const ArchivedReport& report, StudyCatalog& catalog,
                            Diagnostics diagnostics) {
    if (!ident_load_menu(catalog)) return KEEPER_BAD_FILE;
    int number = 0;
    for (CatalogStudy& study : catalog.studies) {
        if (!catalog_load_study(study)) return KEEPER_OUT_OF_MEMORY;
        // The missing protocol may be the one, so a later match would prove nothing.
        if (study.load == ProtocolLoad::missing) break;
        // A short file is passed over and the search goes on, whereas a missing one ends it with
        // 0.
        if (study.load == ProtocolLoad::loaded && matches(report, *study.protocol, diagnostics)) {
            number = leading_number(study.file_name);
            break;
        }
    }
    // Written without a match too, so that an earlier report's number doesn't linger.
    low_memory().child_result_word = static_cast<int16_t>(number);
    return KEEPER_DONE;
}

std::optional<int> identified_study_number(const ArchivedReport& report, StudyCatalog& catalog) {
    // Other results leave the word unwritten, so it may only be read after KEEPER_DONE.
    if (identify_study(report, catalog) != KEEPER_DONE) return std::nullopt;
    return low_memory().child_result_word;
}
