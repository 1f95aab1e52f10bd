/*
 * Feeds report files, whole or damaged, to page_read_file() and checks its status and the page it
 * fills. Most tests build a report, take its bytes, change them at known offsets and pass them to
 * read(), which stores the file on the station's drive. Values out of range are mostly pulled back
 * into it; some offsets and counts make the file invalid instead.
 */
#include "render/rendering.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class PageReader : public RenderTest {
protected:
    PageStatus read(const Bytes& file) {
        station.write(REPORT, file);
        // Clears the last result, so that a test can't pass on what an earlier read left behind.
        page = {};
        return page_read_file(REPORT, page);
    }

    Page page;
};

// The header lies at the start of the file, so changes made through this reference change the
// bytes. The file must still hold a whole header.
ReportHeader& header_of(Bytes& file) {
    return *reinterpret_cast<ReportHeader*>(file.data());
}

TEST_F(PageReader, RefusesOnlyWhatCannotBeClamped) {
    constexpr PageStatus USABLE = PageStatus::usable;
    constexpr PageStatus INVALID = PageStatus::invalid;
    constexpr size_t POOL_OFFSET = REPORT_HEADER_SIZE + 5;
    report.text(10, 10, BLACK_TEXT, "abc");
    // Sample 2952 leaves room for eight up to the end at 2960, where nothing is left. A file may
    // end right after its 4869 bytes of header, although the header counts a text.
    const std::tuple<const char*, PageStatus, void (*)(Bytes&)> cases[] = {
        {"not built", INVALID, [](Bytes& file) { header_of(file).magic = {}; }},
        {"2952", USABLE, [](Bytes& file) { header_of(file).channels[11].first_sample = 2952; }},
        {"2960", INVALID, [](Bytes& file) { header_of(file).channels[11].first_sample = 2960; }},
        {"12", INVALID, [](Bytes& file) { header_of(file).channels[0].first_sample = 12; }},
        {"text at the pool's end", USABLE, [](Bytes& file) { file[POOL_OFFSET] = 4; }},
        {"text beyond it", INVALID, [](Bytes& file) { file[POOL_OFFSET] = 5; }},
        {"no room for a pool", INVALID, [](Bytes& file) { header_of(file).text_count = 0xFFFF; }},
        {"absent pictures", USABLE, [](Bytes& file) { header_of(file).graphic_count = 0xFFFF; }},
        {"header alone", USABLE, [](Bytes& file) { file.resize(4869); }},
        {"less", PageStatus::unreadable, [](Bytes& file) { file.resize(4868); }},
    };
    for (const auto& [name, expected, damage] : cases) {
        Bytes file = report.bytes();
        damage(file);
        EXPECT_EQ(read(file), expected) << name;
    }
}

TEST_F(PageReader, ADiskErrorInAnySectionGivesNoPage) {
    report.text(10, 10, BLACK_TEXT, "abc");
    report.picture(10, 10, "a.gph", 1, 1);
    report.line(300, 300, 400, 400);
    // The loop has no fixed end: the fault moves one operation further each time, until the read
    // finishes before reaching it. Text, picture and line are there so that these sections have
    // something to read.
    for (int operation = 1;; ++operation) {
        const FileFault fault(fail_nth_operation(operation));
        const PageStatus status = read(report.bytes());
        EXPECT_EQ(status == PageStatus::usable, !fault.struck()) << operation;
        if (!fault.struck()) break;
    }
}

TEST_F(PageReader, KeepsSamplesAndTitlesInsideTheirBuffers) {
    report.header.label_pool.fill('x');
    report.header.sample_bytes.fill(9);
    // From 2952 only 8 samples fit, whatever the count says, while a count of 1 is raised to 2.
    // The pool has no terminator, so its texts have to be ended by a limit.
    report.header.channels[0] = {
        .x = 1, .first_sample = 2952, .sample_count = 0xFFFF, .title_2 = 790};
    report.header.channels[1] = {.x = 1, .sample_count = 1, .title_2 = 0xFFFF};
    ASSERT_EQ(read(report.bytes()), PageStatus::usable);
    EXPECT_EQ(page.header.channels[0].sample_count, 8);
    EXPECT_EQ(page.header.channels[1].sample_count, 2);
    EXPECT_EQ(page.header.sample_bytes, report.header.sample_bytes);
    EXPECT_EQ(page_pool_text(page.header.label_pool, 0).size(), 132U);
    EXPECT_EQ(page_pool_text(page.header.label_pool, 790).size(), 9U);
    EXPECT_EQ(page_pool_text(page.header.label_pool, 0xFFFF), "");
}

TEST_F(PageReader, DrawsTheChainsLastBlockOfLinesEvenWhenItLoops) {
    report.line(300, 300, 400, 400);
    Bytes file = report.bytes();
    const uint32_t first_block = header_of(file).line_chain_offset;
    // The closing block header is cut off, so that another block of lines takes its place in the
    // chain.
    file.resize(file.size() - sizeof(LineBlockHeader));
    // The next block is placed after this header of 8 bytes and one line record of 18.
    ReportBuilder::append(file, LineBlockHeader{LINE_BLOCK_LINES, 0, 1, file.size() + 8 + 18});
    ReportBuilder::append(file, report.line(500, 300, 600, 400));
    // A block of another kind leads back to the first one. The reader has to stop there and keep
    // the lines it read last.
    ReportBuilder::append(file, LineBlockHeader{LineBlockKind{7}, 0, 9, first_block});
    ASSERT_EQ(read(file), PageStatus::usable);
    ASSERT_EQ(page.lines.size(), 1U);
    EXPECT_EQ(page.lines[0].start.x, 500);

    // More records than there is room for before the next block.
    file[file.size() - 8 - 18 - 5] = 0xFF;
    // The byte just set is the high one of the second block's count, which goes from 1 to 0xFF01.
    ASSERT_EQ(read(file), PageStatus::usable);
    EXPECT_THAT(page.lines, IsEmpty());
}

TEST_F(PageReader, NormalisesLines) {
    // The low half of the attribute is the colour, at most 7, and the high half the width, held to
    // 1 to 5: 0x7F gives 7 and 5, and 0x08 gives 7 and 1.
    report.lines = {{900, 1200, 300, 1200, WHOLE_PAGE, 0x7F, 0x31},
                    {50, 4000, 500, 400, {2000, 3000, 100, 300}, 0x08, 0x2F},
                    {-5, -5, 3000, 300, WHOLE_PAGE, 0x93, 0x11}};
    ASSERT_EQ(read(report.bytes()), PageStatus::usable);
    const auto largest = FieldsAre(11, 216, 2388, 3138);
    // The upper end comes first, or the left one in a level line, and markers move with their
    // ends. An end that had to be pulled onto the page loses its marker, as at y = 4000, which
    // becomes 3149.
    EXPECT_THAT(
        page.lines,
        ElementsAre(FieldsAre(FieldsAre(300, 1200, 1), FieldsAre(900, 1200, 3), largest, 7, 5),
                    FieldsAre(FieldsAre(500, 400, 9), FieldsAre(50, 3149, 0),
                              FieldsAre(100, 300, 2000, 3000), 7, 1),
                    FieldsAre(FieldsAre(0, 0, 0), FieldsAre(2399, 300, 0), largest, 3, 5)));
}

}  // namespace
