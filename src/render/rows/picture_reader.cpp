/*
 * Reads run-length coded pictures from a file or from memory, byte by byte through a small buffer.
 * After the header, picture_advance enters a row by reading its byte count, and picture_next_run
 * gives its runs until the row's end. Positions only grow, and `ended` marks that the data has run
 * out.
 */
#include "render/rows/picture_reader.h"

#include "common/records/paths.h"
#include "common/text/text.h"

namespace {

constexpr size_t BUFFER_SIZE = 256;

void refill(PictureReader& reader) {
    reader.buffer_start = reader.position;
    // A picture in memory is in the buffer from the start, so needing more means that it has
    // ended.
    reader.buffer.resize(reader.file ? BUFFER_SIZE : 0);
    if (reader.file) {
        File& file = reader.file->handle;
        // Readers of the same picture share one handle, so each has to seek to its own place.
        file.seek(reader.position);
        const std::optional<size_t> size = file.read(reader.buffer);
        // A missing file counts as empty; other failures are remembered in the shared entry.
        if (!size && file.status() != FileStatus::not_found) reader.file->unreadable = true;
        reader.buffer.resize(size.value_or(0));
    }
    reader.ended = reader.buffer.empty();
}

// 0 once the data has run out.
uint8_t row_gph_next_byte(PictureReader& reader) {
    if (!reader.ended && reader.position >= reader.buffer_start + reader.buffer.size()) {
        refill(reader);
    }
    return reader.ended ? 0 : reader.buffer[reader.position++ - reader.buffer_start];
}

int64_t row_gph_read_count(PictureReader& reader) {
    int64_t count = 0;
    // The starting value only opens the loop and isn't counted. A byte other than
    // GRAPHIC_COUNT_GOES_ON is added and ends the count, as does the 0 given at the end of the
    // data.
    for (int byte = GRAPHIC_COUNT_GOES_ON; byte == GRAPHIC_COUNT_GOES_ON; count += byte) {
        byte = row_gph_next_byte(reader);
    }
    return count;
}

void read_header(PictureReader& reader) {
    for (uint8_t& byte : bytes_of(reader.header)) byte = row_gph_next_byte(reader);
}

}  // namespace

std::optional<PictureReader> picture_open(PictureFiles& files, std::string_view name) {
    if (!is_bare_file_name(name)) return std::nullopt;
    // The entry stays even if opening fails, which keeps its `unreadable` flag for the final
    // result.
    std::shared_ptr<PictureFile>& file = files[text_lower(name)];
    if (!file)
        file =
            std::make_shared<PictureFile>(PictureFile{File::open(GRAPHIC_DIR + std::string(name))});
    PictureReader reader{.file = file};
    read_header(reader);
    if (reader.ended) return std::nullopt;
    return reader;
}

PictureReader picture_in_memory(std::span<const uint8_t> image) {
    PictureReader reader{.buffer = {image.begin(), image.end()}};
    read_header(reader);
    return reader;
}

void picture_advance(PictureReader& reader, int rows) {
    for (; rows > 0 && !reader.ended; --rows) {
        // In a damaged picture, the last run's extension can reach beyond its row.
        reader.position = std::max(reader.position, reader.row_end);
        const int64_t size = row_gph_read_count(reader);
        // Moving on by the byte count skips a row without decoding its runs.
        reader.row_end = reader.position + size;
    }
}

std::optional<PictureRun> picture_next_run(PictureReader& reader) {
    if (reader.position >= reader.row_end) return std::nullopt;
    const GraphicMode mode = reader.header.mode();
    const uint8_t byte = row_gph_next_byte(reader);
    const int field = byte & run_field_mask(mode);
    const int64_t extension = field == run_field_mask(mode) ? row_gph_read_count(reader) : 0;
    // Bytes read past the end are made-up zeros, so a run cut short is dropped.
    if (reader.ended) return std::nullopt;
    // The field holds the length less one: 8 stands for 9 pixels.
    return PictureRun{reader.header.colour_code(byte >> run_field_bits(mode)),
                      field + extension + 1};
}
