// Writing the menu file from a tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A study entry when it has a protocol number, else a submenu.
struct MenuNode {
    std::string caption;
    int protocol = 0;
    std::vector<MenuNode> children;
};

inline MenuNode study_entry(std::string caption, int protocol) {
    return {std::move(caption), protocol};
}

inline MenuNode submenu(std::string caption, std::vector<MenuNode> children) {
    return {std::move(caption), 0, std::move(children)};
}

std::vector<uint8_t> menu_file_bytes(const MenuNode& root);
