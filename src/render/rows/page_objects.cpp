/*
 * Lays out a page by turning its header, value labels, channels, texts, pictures and lines into
 * objects in the draw lists. Coordinates here are dots of the page; scaling is left to the
 * device's functions and to the picture code. The list an object goes into decides what it covers,
 * and the order of adding matters only between objects of one list that start on the same row.
 */
#include "render/rows/page_objects.h"

#include "render/rows/picture.h"

namespace {

constexpr uint8_t WIDE_BLACK = REPORT_BLACK << TEXT_COLOUR_SHIFT;
// The low bit selects the narrow characters; the colour sits in the bits from TEXT_COLOUR_SHIFT
// up.
constexpr uint8_t NARROW_BLACK = WIDE_BLACK | 1;

// The header: two columns of four lines, and the logo's room in the right corner.
constexpr int HEADER_VALUE_X = 330;
constexpr int HEADER_RIGHT_X = 1230;
constexpr int HEADER_LINE_HEIGHT = 50;
constexpr int LOGO_WIDTH = 300;
constexpr int LOGO_HEIGHT = 200;

constexpr int VALUE_WIDTH = 100;
constexpr int LONGEST_WIDE_VALUE = 3;
constexpr int VALUE_BOX_LEFT = 19;
constexpr int VALUE_BOX_ABOVE = 11;

// Below a channel's top.
constexpr int TITLE_1_DROP = 478;
constexpr int TITLE_2_DROP = 528;

struct Builder {
    const Page& page;
    const Device& device;
    DrawLists lists;

    void add_text(const PageText& text) { device.add_text(lists.text_list, text); }
};

void add_logo(Builder& builder) {
    auto reader = picture_open(builder.lists.pictures, HEADER_LOGO_NAME);
    // Without a readable logo its room stays empty, and the rest of the page is still built.
    if (!reader) return;
    // The size is taken before the reader is moved away. A logo of 200 by 100 is centred, 50 dots
    // in from the left and the top of its room; one 400 wide is cut to its left 300.
    const int width = std::min(reader->header.width(), LOGO_WIDTH);
    const int height = std::min(reader->header.height(), LOGO_HEIGHT);
    row_add_gph(builder.lists.image_list, builder.device, std::move(*reader),
                {.x = REPORT_PAGE_WIDTH - LOGO_WIDTH + (LOGO_WIDTH - width) / 2,
                 .y = (LOGO_HEIGHT - height) / 2,
                 .area = {.draw_width = width, .draw_height = height}});
}

// An empty field places nothing, not even its label.
void add_header_texts(Builder& builder) {
    const auto add = [&](int x, int line, std::string_view text) {
        if (!text.empty()) builder.add_text({x, line * HEADER_LINE_HEIGHT, WIDE_BLACK, text});
    };
    const auto add_labelled = [&](int line, std::string_view label, std::string_view text) {
        if (text.empty()) return;
        add(0, line, label);
        add(HEADER_VALUE_X, line, text);
    };
    const PatientBlock& patient = builder.page.header.patient;
    add_labelled(0, "     Name: ", patient.patient_name.view());
    add_labelled(1, "     ID #: ", patient.patient_id.view());
    add_labelled(2, "Exam Date: ", patient.exam_date.view());
    add(0, 3, patient.extra_field_1.view());
    add(HEADER_RIGHT_X, 0, patient.title_line.view());
    add(HEADER_RIGHT_X, 1, patient.extra_field_2.view());
    add(HEADER_RIGHT_X, 2, patient.extra_field_3.view());
    add(HEADER_RIGHT_X, 3, patient.extra_field_4.view());
}

void page_add_value_label(Builder& builder, const ValueLabel& label) {
    if (!label.used() || (label.style & VALUE_HIDDEN) != 0) return;
    PageText value = {label.x, label.y, WIDE_BLACK, label.text.view()};
    const int length = value.text.size();
    // Up to three characters are wide and end at the right of a field of 100 dots, so that values
    // below one another line up. Longer ones are narrow and start at label.x.
    if (length > LONGEST_WIDE_VALUE) {
        value.attr = NARROW_BLACK;
    } else if ((label.style & VALUE_NOT_ALIGNED) == 0) {
        value.x += VALUE_WIDTH - length * TEXT_CHAR_WIDTH[0];
    }
    builder.add_text(value);
    if ((label.style & VALUE_BOXED) != 0) {
        // The frame is placed from the label and not from the shifted text, so it doesn't depend
        // on the value's length. A label at y 5 gets its frame at 0 instead of -6, since an object
        // that starts above the first row drawn never appears.
        row_add_box(builder.lists.box_list, builder.device, std::max(label.x - VALUE_BOX_LEFT, 0),
                    std::max(label.y - VALUE_BOX_ABOVE, 0));
    }
}

void page_add_waveform(Builder& builder, const ChannelSlot& slot) {
    if (!slot.used()) return;
    const ReportHeader& header = builder.page.header;
    builder.device.add_waveform(builder.lists.waveform_list, slot, header);
    const auto add_title = [&](int drop, size_t offset) {
        builder.add_text(
            {slot.x, slot.y + drop, NARROW_BLACK, page_pool_text(header.label_pool, offset)});
    };
    // A printed channel fills 473 rows from slot.y, so the first title leaves five rows free below
    // it.
    add_title(TITLE_1_DROP, slot.title_1);
    add_title(TITLE_2_DROP, slot.title_2);
}

void add_graphic(Builder& builder, const GraphicIndexEntry& entry) {
    // A picture that can't be opened is left out. If its file was there but couldn't be read, its
    // entry in `pictures` still records that for page_render.
    if (auto reader = picture_open(builder.lists.pictures, entry.file_name.view())) {
        row_add_gph(builder.lists.image_list, builder.device, std::move(*reader), entry);
    }
}

}  // namespace

DrawLists page_build_objects(const Page& page, const Device& device) {
    Builder builder{page, device};
    add_logo(builder);
    add_header_texts(builder);
    for (const ValueLabel& label : page.header.value_labels) page_add_value_label(builder, label);
    for (const ChannelSlot& slot : page.header.channels) page_add_waveform(builder, slot);
    for (const TextIndexEntry& entry : page.text_index) {
        builder.add_text(
            {entry.x, entry.y, entry.attr, page_pool_text(page.text_pool, entry.pool_offset)});
    }
    for (const GraphicIndexEntry& entry : page.graphic_index) add_graphic(builder, entry);
    for (const Line& line : page.lines) device.add_line(builder.lists.line_list, line);
    // A member of a local isn't moved on return by itself, and a copy would duplicate every object
    // with its state.
    return std::move(builder.lists);
}
