/*
 * Loads the menu tree and accepts it only if each record matches its checksum and its mirror, and
 * the links form one tree from record 0. Parsing works on bytes alone and needs no file. A refusal
 * returns no tree and gives its reason through the fault pointer, which may be null.
 */
#include "common/records/menu_tree.h"

#include "platform/files.h"

namespace {

// False as soon as a record lies outside the tree or is reached a second time.
bool menu_tree_walk(const MenuTree& tree, int node, std::vector<bool>& reached) {
    // The reached test also stops loops: a link back to an ancestor fails here instead of
    // recursing without end.
    if (node < 0 || node >= std::ssize(tree) || reached[node]) return false;
    reached[node] = true;
    const MenuTreeRecord& record = tree[node];
    for (int child = 0; record.is_submenu() && child < record.child_count; ++child) {
        if (!menu_tree_walk(tree, record.first_child + child, reached)) return false;
    }
    return true;
}

std::nullopt_t refuse(MenuFault why, MenuFault* fault) {
    if (fault != nullptr) *fault = why;
    return std::nullopt;
}

}  // namespace

int16_t menu_record_checksum(const MenuTreeRecord& record) {
    int16_t sum = 0;
    for (const uint8_t byte : bytes_of(record).first(offsetof(MenuTreeRecord, checksum))) {
        // Bytes count as signed: 0xFF and 0x02 sum to 1, not 257.
        sum += static_cast<int8_t>(byte);
    }
    return sum;
}

std::optional<MenuTree> menu_tree_parse(std::span<const uint8_t> content, MenuFault* fault) {
    // All records come first, then their mirrors in the same order: with 3 pairs, record 1 is
    // mirrored in slot 4. Bytes short of a whole pair are not counted.
    const size_t count = content.size() / (2 * MENU_RECORD_SIZE);
    if (count > MENU_MAX_RECORDS) return refuse(MenuFault::too_many_records, fault);

    // Record 0 must exist even for empty content, since the root is examined below.
    MenuTree tree(std::max<size_t>(count, 1));
    for (size_t i = 0; i < count; ++i) {
        const auto record = content.subspan(i * MENU_RECORD_SIZE, MENU_RECORD_SIZE);
        const auto mirror = content.subspan((count + i) * MENU_RECORD_SIZE, MENU_RECORD_SIZE);
        std::ranges::copy(record, bytes_of(tree[i]).begin());
        if (menu_record_checksum(tree[i]) != tree[i].checksum) {
            return refuse(MenuFault::bad_checksum, fault);
        }
        if (!std::ranges::equal(record, mirror)) return refuse(MenuFault::mismatch, fault);
    }
    // A root that is a study entry has no children, whatever its count says.
    if (!tree[0].is_submenu()) tree[0].child_count = 0;

    std::vector<bool> reached(tree.size());
    // The walk must come first, as it fills reached; a record it never meets also fails the tree.
    const bool sound = menu_tree_walk(tree, 0, reached) &&
                       std::find(reached.begin(), reached.end(), false) == reached.end();
    return sound ? std::optional(tree) : refuse(MenuFault::bad_links, fault);
}

std::optional<MenuTree> menu_tree_load(MenuFault* fault) {
    // One record pair more than is allowed is enough to refuse the file.
    std::vector<uint8_t> content((MENU_MAX_RECORDS + 1) * 2 * MENU_RECORD_SIZE);
    const std::optional<size_t> size = File::open(MENU_TREE_PATH).read(content);
    if (!size) return refuse(MenuFault::unreadable, fault);
    return menu_tree_parse(std::span(content).first(*size), fault);
}
