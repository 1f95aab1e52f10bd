#include "common/records/menu_tree.h"

#include "platform/files.h"

namespace {

// False as soon as a record lies outside the tree or is reached a second time.
bool menu_tree_walk(const MenuTree& tree, int node, std::vector<bool>& reached) {
    if (node < 0 || node >= std::ssize(tree) || reached[node]) return false;
    reached[node] = true;
    const MenuTreeRecord& record = tree[node];
    for (int child = 0; record.is_submenu() && child < record.child_count; ++child) {
        if (!menu_tree_walk(tree, record.first_child + child, reached)) return false;
    }
    return true;
}

}  // namespace

int16_t menu_record_checksum(const MenuTreeRecord& record) {
    int16_t sum = 0;
    for (const uint8_t byte : bytes_of(record).first(offsetof(MenuTreeRecord, checksum))) {
        sum += static_cast<int8_t>(byte);
    }
    return sum;
}

std::optional<MenuTree> menu_tree_parse(std::span<const uint8_t> content) {
    const size_t count = content.size() / (2 * MENU_RECORD_SIZE);
    if (count > MENU_MAX_RECORDS) return std::nullopt;
    const auto records = content.first(count * MENU_RECORD_SIZE);
    if (!std::ranges::equal(records, content.subspan(records.size(), records.size()))) {
        return std::nullopt;
    }

    MenuTree tree(std::max<size_t>(count, 1));
    for (size_t i = 0; i < count; ++i) {
        std::ranges::copy(records.subspan(i * MENU_RECORD_SIZE, MENU_RECORD_SIZE),
                          bytes_of(tree[i]).begin());
        if (menu_record_checksum(tree[i]) != tree[i].checksum) return std::nullopt;
    }
    // A root that is a study entry has no children, whatever its count says.
    if (!tree[0].is_submenu()) tree[0].child_count = 0;

    std::vector<bool> reached(tree.size());
    const bool sound = menu_tree_walk(tree, 0, reached) &&
                       std::find(reached.begin(), reached.end(), false) == reached.end();
    return sound ? std::optional(tree) : std::nullopt;
}

std::optional<MenuTree> menu_tree_load() {
    // One record pair more than is allowed is enough to refuse the file.
    std::vector<uint8_t> content((MENU_MAX_RECORDS + 1) * 2 * MENU_RECORD_SIZE);
    const std::optional<size_t> size = File::open(MENU_TREE_PATH).read(content);
    return size ? menu_tree_parse(std::span(content).first(*size)) : std::nullopt;
}
