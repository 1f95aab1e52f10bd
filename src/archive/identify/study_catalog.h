// The protocols of the study menu. Every file is read once, when it is first needed, however many
// reports are identified; so a faulty one is logged once too.
#pragma once

#include <vector>

#include "archive/identify/protocol.h"

struct CatalogStudy {
    std::string file_name;
    std::unique_ptr<ProtocolRecords> protocol;  // null until the file has been tried
    ProtocolLoad load = ProtocolLoad::missing;
};

struct StudyCatalog {
    enum class Menu : uint8_t { unread, sound, faulty };

    Menu menu = Menu::unread;
    std::vector<CatalogStudy> studies;  // in the order of the menu file
};

// False when the menu file is faulty.
bool ident_load_menu(StudyCatalog& catalog);

// Reads the study's protocol unless that has been tried before. False when memory is short.
bool catalog_load_study(CatalogStudy& study);
