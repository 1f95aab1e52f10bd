/*
 * Draws the counters of a reindexing run as a full screen of text: a title, rows of numbers and a
 * status line. Every call clears the screen and draws all of it again from the counters it is
 * given, so nothing is remembered between calls and a row may come or go. Within a call a Rows
 * object holds the height of the next line, and each thing drawn moves it down, so the order of
 * the calls is the order on the screen.
 */
#include "archive/reindex/progress_screens.h"

#include "common/text/text.h"
#include "common/ui/drawing.h"
#include "common/ui/text_8x14.h"

namespace {

constexpr int TITLE_Y = 30;
constexpr int FIRST_ROW_Y = 58;
constexpr int ROW_HEIGHT = 15;

// Every count ends in the same column; a total's label starts further left than the others.
struct Indent {
    int column;
    int label_width;
};
// Column, label, one space and ten digits add up to the same end: 17 + 35 + 1 + 10 = 63, and 11 +
// 41 + 1 + 10 = 63. Change a column and its label width together.
constexpr Indent COUNT = {17, 35};
constexpr Indent TOTAL = {11, 41};
constexpr int STATUS_COLUMN = 1;

constexpr int RULE_LEFT = 137;
constexpr int RULE_RIGHT = 502;
constexpr int LONG_RULE_RIGHT = 542;
constexpr int RULE_DROP = 2;

// The rows of a screen, from the top down.
struct Rows {
    int y = FIRST_ROW_Y;

    void skip(int rows) { y += rows * ROW_HEIGHT; }

    void text(std::string_view line, int column, ColorPair colors = WHITE_ON_BLUE) {
        txt_set_colors(colors);
        txt_draw_string(line, y, column);
        skip(1);
    }

    // The suffix follows the digits directly and doesn't shift them: 12 of 340 reads "12/340".
    void count(Indent indent, const char* label, long number, const std::string& suffix = "",
               ColorPair colors = WHITE_ON_BLUE) {
        text(text_printf("%-*s %10li", indent.label_width, label, number) + suffix, indent.column,
             colors);
    }

    // At zero or below nothing is drawn and y stays as it is, so the rows that follow move up by
    // one.
    void warning(const char* label, long number) {
        if (number > 0) count(COUNT, label, number, " (Should be 0)", {RED, BLUE});
    }

    void rule(int right) {
        gfx_setcolor(WHITE);
        gfx_line(RULE_LEFT, y + RULE_DROP, right, y + RULE_DROP);
        skip(1);
    }
};

}  // namespace

void reindex_draw_title(std::string_view title) {
    txt_set_colors(WHITE_ON_BLUE);
    txt_clear_screen();
    draw_text(caption(LIGHT_GREEN), SCREEN_WIDTH / 2, TITLE_Y, title);
}

void reindex_quick_progress(const QuickCounters& counters, std::string_view status) {
    reindex_draw_title("Quick Reindex Progress");
    Rows rows;
    rows.count(COUNT, "Entries verified OK:", counters.verified);
    rows.count(COUNT, "Entries failed verification:", counters.mismatched);
    rows.count(COUNT, "Entries removed (filesize):", counters.removed_for_size);
    rows.count(COUNT, "Entries removed (no file):", counters.removed_no_file);
    rows.rule(RULE_RIGHT);
    rows.count(TOTAL, "Total Enabled entries verified:", counters.enabled);
    rows.count(COUNT, "Disabled entries skipped:", counters.disabled);
    rows.count(COUNT, "Checksum faults repaired:", counters.checksums_repaired);
    rows.rule(LONG_RULE_RIGHT);
    rows.count(TOTAL, "Total Entries Checked:", counters.checked,
               text_printf("/%li", counters.highest));
    rows.skip(1);
    rows.text(status, STATUS_COLUMN);
}

void reindex_full_progress(const FullCounters& counters, std::string_view status) {
    reindex_draw_title("Full Reindex Progress");
    Rows rows;
    rows.count(COUNT, "Entries processed OK:", counters.processed);
    // A report that is too short fails its identification first, and is counted as skipped.
    rows.count(COUNT, "Entries removed (filesize):", 0);
    rows.count(COUNT, "Old Archive files renamed:", counters.renamed);
    rows.warning("Rename Failed:", counters.renames_failed);
    // The failed renames are taken out, as they have a row of their own: 5 unidentified with 2
    // failed renames show as 2 and 3.
    rows.warning("Skipped (See log):", counters.unidentified - counters.renames_failed);
    rows.rule(RULE_RIGHT);
    rows.count(COUNT, "Total Entries Created:", counters.examined,
               text_printf("/About %li", counters.estimate));
    rows.skip(2);
    rows.text(status, STATUS_COLUMN);
}

void reindex_compress_progress(std::string_view title, const CompressCounters& counters,
                               std::string_view status) {
    reindex_draw_title(title);
    Rows rows;
    rows.count(COUNT, "Total Files Compressed:", counters.slots,
               text_printf("/At Most %li", counters.estimate));
    rows.skip(1);
    rows.text(status, STATUS_COLUMN);
}
