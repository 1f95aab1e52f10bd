// The tree of study menus. The file holds every record twice; record 0 is the root.
#pragma once

#include <optional>
#include <vector>

#include "common/records/fields.h"

constexpr std::string_view MENU_TREE_PATH = "c:\\studies\\menutree.mnu";
constexpr size_t MENU_RECORD_SIZE = 44;
constexpr size_t MENU_MAX_RECORDS = 254;

enum MenuKind : uint8_t { MENU_SUBMENU = 0, MENU_STUDY = 1 };

struct MenuTreeRecord {
    MenuKind kind = MENU_SUBMENU;
    Text<29> caption;  // may use its whole width
    I16 child_count;
    I16 first_child;
    Text<8> study_file_base;  // uses its whole width
    I16 checksum;

    bool is_submenu() const { return kind == MENU_SUBMENU; }
};
static_assert(sizeof(MenuTreeRecord) == MENU_RECORD_SIZE);

// Never empty, and every submenu's children are in it.
using MenuTree = std::vector<MenuTreeRecord>;

int16_t menu_record_checksum(const MenuTreeRecord& record);

enum class MenuFault : uint8_t { unreadable, too_many_records, bad_checksum, mismatch, bad_links };

// None when the content breaks a rule; `fault`, if given, is then set to the first that it breaks.
std::optional<MenuTree> menu_tree_parse(std::span<const uint8_t> content,
                                        MenuFault* fault = nullptr);

// None when the file is missing, unreadable or corrupt.
std::optional<MenuTree> menu_tree_load(MenuFault* fault = nullptr);
