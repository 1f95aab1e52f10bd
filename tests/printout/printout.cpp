/*
 * Turns a printer job back into a page. decode_print_job() walks the bytes: escape sequences go
 * through read_sequence() to obey(), which moves the pen or stores a packed raster row, and what
 * lies between them becomes a text with the pen's current settings. At the end unpack() lets
 * libtiff expand the rows. Texts stay apart from the raster, and only keep_picture() merges the
 * two, in a copy.
 */
#include "printout/printout.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <filesystem>

#include "common/records/report_file.h"
#include "platform/fonts.h"

namespace {

constexpr char ESC = 0x1B;
constexpr int ROW_BYTES = REPORT_PAGE_WIDTH / 8;
constexpr int DOTS_PER_INCH = 300;

struct Interpreter {
    std::string_view rest;
    PrintedText pen;
    std::vector<Bytes> packed_rows;
    std::vector<PrintedText> texts;

    // Takes no more than is left, so a count of npos, from a search that found nothing, means all
    // the rest.
    std::string_view take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
};

// `command` is a sequence's two opening characters and one of its letters, as in "*bW".
void obey(Interpreter& printer, const std::string& command, double value) {
    if (command == "*bW") {
        // The row's data follows its command directly and must be consumed here, or its bytes
        // would be read as text and sequences.
        const std::string_view data = printer.take(value);
        printer.packed_rows.emplace_back(data.begin(), data.end());
    }
    if (command == "*pX") printer.pen.x = value;
    // Characters per inch become whole dots: 10 gives 30, 12 gives 25 and 16.67 gives 18.
    if (command == "(sH") printer.pen.pitch = DOTS_PER_INCH / value + 0.5;
    if (command == "(sB") printer.pen.bold = value > 0;
    if (command == "&dD" || command == "&d@") printer.pen.underlined = command == "&dD";
}

// Values with a letter each. A small letter says that another one follows.
void read_sequence(Interpreter& printer) {
    // A reset is a single letter without a value, so it is handled before two opening characters
    // are taken.
    if (printer.rest.starts_with('E')) return printer.rest.remove_prefix(1);
    const std::string opening(printer.take(2));
    // After "(s", the rest "12h3B" is obeyed as "(sH" with 12, then as "(sB" with 3, whose capital
    // ends the loop.
    for (bool more = true; more;) {
        const std::string value(printer.take(printer.rest.find_first_not_of("+-.0123456789")));
        // This leaves only the present function, but with nothing left the caller's loop ends as
        // well.
        ASSERT_FALSE(printer.rest.empty()) << "the job ends inside a sequence";
        const char letter = printer.take(1)[0];
        obey(printer, opening + static_cast<char>(std::toupper(letter)), std::atof(value.c_str()));
        more = std::islower(letter) != 0;
    }
}

// The packed rows become the strips of a TIFF file, which is then read back.
std::vector<Bytes> unpack(std::vector<Bytes> rows) {
    if (rows.empty()) return rows;
    FILE* file = std::tmpfile();
    // TIFFClose() closes the descriptor it was given. A duplicate keeps the temporary file alive
    // for the second pass.
    TIFF* tiff = TIFFFdOpen(dup(fileno(file)), "job", "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, REPORT_PAGE_WIDTH);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows.size()));
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
    for (size_t row = 0; row < rows.size(); ++row) {
        // A printer fills a short row with zeros; here each two zeros unpack to one.
        rows[row].resize(rows[row].size() + 2 * ROW_BYTES);
        // The data is packed already, so it is written raw, past libtiff's own encoder. The 600
        // zeros added fill even an empty row to 300 bytes.
        TIFFWriteRawStrip(tiff, row, rows[row].data(), rows[row].size());
    }
    TIFFClose(tiff);

    // Duplicated descriptors share one file position, which the writing has moved.
    lseek(fileno(file), 0, SEEK_SET);
    tiff = TIFFFdOpen(dup(fileno(file)), "job", "r");
    for (size_t row = 0; row < rows.size(); ++row) {
        rows[row].resize(ROW_BYTES);
        EXPECT_EQ(TIFFReadEncodedStrip(tiff, row, rows[row].data(), ROW_BYTES), ROW_BYTES);
    }
    TIFFClose(tiff);
    std::fclose(file);
    return rows;
}

// The screen's font, stretched, stands in for the printer's.
bool text_inks(const PrintedText& text, int x, int y) {
    constexpr int UNDERLINE_ROW = 12;
    // The 14 glyph rows are stretched over 49 dots, 3.5 each: y = 3 is still in row 0 and y = 4 in
    // row 1. The underline covers y = 42 to 45.
    const int glyph_row = y * 2 / 7;
    const uint8_t bits = FONT_8X14[static_cast<uint8_t>(text.text[x / text.pitch])][glyph_row];
    const int pattern = text.bold ? bits | bits >> 1 : bits;
    return (pattern << x % text.pitch * 8 / text.pitch & 0x80) != 0 ||
           (text.underlined && glyph_row == UNDERLINE_ROW);
}

void set_text(const PrintedText& text, std::vector<Bytes>& rows) {
    constexpr int HEIGHT = 49;
    const int top = text.y + RASTER_LEAD;
    // Before a pitch is set the width is 0, which also keeps text_inks() from dividing by it.
    const int width = std::min<int>(text.text.size() * text.pitch, REPORT_PAGE_WIDTH - text.x);
    for (int y = 0; y < HEIGHT && top + y < std::ssize(rows); ++y) {
        for (int x = 0; x < width; ++x) {
            if (text_inks(text, x, y)) rows[top + y][(text.x + x) / 8] |= 0x80 >> (text.x + x) % 8;
        }
    }
}

}  // namespace

bool Printout::ink(int x, int y) const {
    return (rows.at(y + RASTER_LEAD).at(x / 8) << x % 8 & 0x80) != 0;
}

std::optional<PrintedText> Printout::find(std::string_view text) const {
    for (const PrintedText& printed : texts) {
        if (printed.text.find(text) != std::string::npos) return printed;
    }
    return std::nullopt;
}

void Printout::keep_picture(std::string_view name) const {
    const char* folder = std::getenv("STATION_SHOTS");
    if (folder == nullptr) return;
    // The texts are set into a copy, so ink() goes on telling of the raster alone.
    Printout sheet = *this;
    for (const PrintedText& text : texts) set_text(text, sheet.rows);
    Bytes grey;
    for (int y = -RASTER_LEAD; y + RASTER_LEAD < std::ssize(rows); ++y) {
        for (int x = 0; x < REPORT_PAGE_WIDTH; ++x) grey.push_back(sheet.ink(x, y) ? 0 : 255);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = REPORT_PAGE_WIDTH,
                    .height = static_cast<uint32_t>(rows.size()),
                    .format = PNG_FORMAT_GRAY};
    std::filesystem::create_directories(folder);
    const std::string path = std::string(folder) + '/' + std::string(name) + ".png";
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, grey.data(), 0, nullptr), 0);
}

Printout decode_print_job(std::span<const uint8_t> job) {
    Interpreter printer{{reinterpret_cast<const char*>(job.data()), job.size()}};
    EXPECT_TRUE(printer.rest.ends_with("\033E")) << "the job doesn't end with a reset";
    while (!printer.rest.empty()) {
        if (printer.rest.starts_with(ESC)) {
            printer.take(1);
            read_sequence(printer);
        } else {
            // The rows received so far give a text its height on the page.
            printer.pen.y = printer.packed_rows.size();
            printer.pen.text = printer.take(printer.rest.find(ESC));
            printer.texts.push_back(printer.pen);
        }
    }
    // Rows and texts are copies of the job's bytes, so the result may outlive the job.
    return {unpack(std::move(printer.packed_rows)), std::move(printer.texts)};
}
