/*
 * Turns a page into rows of device pixels and hands them on one at a time. The page's elements
 * become draw objects, each list of them is sorted by start row, and every row is then painted
 * list by list, later lists covering earlier ones. A single Row is reused throughout, so `take`
 * has to use or copy its contents before it returns.
 */
#include "render/rows/composer.h"

#include "render/rows/page_objects.h"

namespace {

// Objects that start together keep the order of the page, so a page always comes out the same.
void page_sort_list(DrawList& list) {
    std::ranges::stable_sort(list.objects, {}, &DrawObject::start_row);
}

// An object that starts above the first row stays waiting, and so is never drawn.
void draw_list(DrawList& list, Row& row) {
    const std::span objects(list.objects);
    // Only finished objects at the front are dropped; one behind an unfinished object stays, and
    // its state keeps it from being called.
    while (list.current < objects.size() && objects[list.current].state == ObjectState::finished) {
        ++list.current;
    }
    for (DrawObject& object : objects.subspan(list.current)) {
        // This early exit relies on the list being sorted by start row.
        if (object.start_row > row.number) return;
        if (object.start_row == row.number) object.state = ObjectState::active;
        if (object.state == ObjectState::active) object.state = object.handler(row);
    }
}

void row_compose(DrawLists& lists, uint8_t paper, Row& row) {
    row.fill(0, row.width(), paper);
    row.texts.clear();
    for (DrawList* list : lists.in_order()) draw_list(*list, row);
    for (const int column : row.line_columns) row.pixels[column] &= ~LINE_MARK;
    row.line_columns.clear();
}

}  // namespace

bool page_render(const Page& page, const Device& device, int first_row,
                 const std::function<void(const Row&)>& take) {
    DrawLists lists = page_build_objects(page, device);
    for (DrawList* list : lists.in_order()) page_sort_list(*list);

    Row row;
    row.pixels.assign(device.across.of(REPORT_PAGE_WIDTH), device.paper());
    const int height = device.down.of(REPORT_PAGE_HEIGHT);
    const int blank_rows = std::min<int>(page.header.top_blank_rows, height);
    for (int blank = 0; blank < blank_rows; ++blank) take(row);
    for (row.number = first_row; row.number < height - blank_rows; ++row.number) {
        row_compose(lists, device.paper(), row);
        take(row);
    }
    // Pictures are read while rows are drawn, so the flags are complete only after the loop.
    return std::ranges::none_of(lists.pictures,
                                [](const auto& named) { return named.second->unreadable; });
}
