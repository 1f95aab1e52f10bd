/*
 * Flattens the menu tree into records that refer to their children by index, and writes the whole
 * set twice, one copy after the other.
 */
#include "sample/menu_builder.h"

#include "common/records/menu_tree.h"
#include "common/text/text.h"

std::vector<uint8_t> menu_file_bytes(const MenuNode& root) {
    // Level by level, so that the children of each submenu follow one another.
    std::vector<const MenuNode*> order = {&root};
    std::vector<uint8_t> records;
    // The list grows while it is walked, so it needs an index: push_back may invalidate iterators.
    for (size_t i = 0; i < order.size(); ++i) {
        const MenuNode& node = *order[i];
        MenuTreeRecord record{.caption = Text<29>::unterminated(node.caption)};
        if (node.protocol != 0) {
            record.kind = MENU_STUDY;
            record.study_file_base = Text<8>::unterminated(text_printf("%08d", node.protocol));
        } else {
            record.child_count = node.children.size();
            // Taken before the children are appended, so it is the index of the first. A root with
            // three submenus has its children at 1 to 3, and those of the first submenu begin at
            // 4.
            record.first_child = order.size();
            for (const MenuNode& child : node.children) order.push_back(&child);
        }
        // Computed last, when the other fields have their values.
        record.checksum = menu_record_checksum(record);
        std::ranges::copy(bytes_of(record), std::back_inserter(records));
    }
    std::vector<uint8_t> file = records;
    std::ranges::copy(records, std::back_inserter(file));
    return file;
}
