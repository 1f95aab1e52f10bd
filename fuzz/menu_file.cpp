// Any bytes as the menu file. A tree that is accepted can be walked without leaving it.

#include <cstdlib>

#include "common/records/menu_tree.h"

namespace {

void walk(const MenuTree& tree, const MenuTreeRecord& node) {
    for (int child = 0; node.is_submenu() && child < node.child_count; ++child) {
        walk(tree, tree.at(node.first_child + child));
    }
}

// With right checksums and its mirror, so that the fuzzer gets as far as the links.
std::vector<uint8_t> sealed(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> file;
    for (int copy = 0; copy < 2; ++copy) {
        for (size_t at = 0; at + MENU_RECORD_SIZE <= bytes.size(); at += MENU_RECORD_SIZE) {
            MenuTreeRecord record;
            std::ranges::copy(bytes.subspan(at, MENU_RECORD_SIZE), bytes_of(record).begin());
            record.checksum = menu_record_checksum(record);
            std::ranges::copy(bytes_of(record), std::back_inserter(file));
        }
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto tree = menu_tree_parse({data, size})) walk(*tree, tree->at(0));
    if (const auto tree = menu_tree_parse(sealed({data, size}))) walk(*tree, tree->at(0));
    return 0;
}
