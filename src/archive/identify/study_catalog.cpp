/*
 * Turns the menu tree into a list of study files and loads their protocols on demand. The catalog
 * itself remembers what has been tried: the menu's state and each study's protocol pointer decide
 * whether a file is read again.
 */
#include "archive/identify/study_catalog.h"

#include "archive/archive_log.h"
#include "common/records/menu_tree.h"

namespace {

const char* log_text(MenuFault fault) {
    switch (fault) {
    case MenuFault::unreadable: return "Failed to open menutree.mnu";
    case MenuFault::too_many_records: return "Too many records in menutree.mnu";
    case MenuFault::bad_checksum: return "Bad checksum in menutree.mnu file.";
    case MenuFault::mismatch: return "Mismatch in menutree.mnu file.";
    case MenuFault::bad_links: break;
    }
    return "Unused or crosslinked entry in menutree.mnu";
}

StudyCatalog::Menu read_menu(std::vector<CatalogStudy>& studies) {
    MenuFault fault{};
    const std::optional<MenuTree> tree = menu_tree_load(&fault);
    if (!tree) {
        archive_log_line(log_text(fault));
        return StudyCatalog::Menu::faulty;
    }
    // The tree's first entry is passed over, and of the rest only studies are kept, in file order,
    // which decides the protocol that is tried first.
    for (const MenuTreeRecord& entry : std::span(*tree).subspan(1)) {
        if (entry.kind != MENU_STUDY) continue;
        studies.push_back({std::string(entry.study_file_base.view()) + ".sty"});
    }
    return StudyCatalog::Menu::sound;
}

}  // namespace

bool ident_load_menu(StudyCatalog& catalog) {
    // A faulty menu stays faulty for this catalog, with its list empty.
    if (catalog.menu == StudyCatalog::Menu::unread) catalog.menu = read_menu(catalog.studies);
    return catalog.menu == StudyCatalog::Menu::sound;
}

bool catalog_load_study(CatalogStudy& study) {
    // The pointer is set even if the file proves missing or short, so load must be checked before
    // the records are used.
    if (study.protocol) return true;
    study.protocol = protocol_allocate();
    // The pointer is still null here, so a later call tries again.
    if (!study.protocol) return false;
    study.load = ident_load_protocol(study.file_name, *study.protocol);
    if (study.load == ProtocolLoad::short_file) {
        archive_log_line("Failed to load sty:");
        archive_log_line(study.file_name);
    }
    return true;
}
