/*
 * Packs finished rows into bit planes and writes them out a band at a time. band_begin opens a
 * band's file, band_put_row fills the band in memory, writes it after its last row and begins the
 * next, and band_show reads one back for the screen.
 */
#include "render/viewer/band_store.h"

#include "common/records/paths.h"

namespace {

std::string band_path(int band) {
    return TEMP_DIR + "VID" + std::to_string(band) + ".TMP";
}

void append_plane(std::vector<uint8_t>& content, uint16_t plane, std::span<const uint8_t> pixels) {
    // The row's width has to be a multiple of 8, as subspan takes eight pixels at each step.
    for (size_t x = 0; x < pixels.size(); x += 8) {
        uint8_t bits = 0;
        // The plane is looked up by colour: with plane 0x0006, colours 1 and 2 give a 1, and the
        // others a 0. The leftmost pixel ends up in the top bit.
        for (const uint8_t colour : pixels.subspan(x, 8)) bits = bits << 1 | (plane >> colour & 1);
        content.push_back(bits);
    }
}

void finish_band(BandStore& store) {
    const auto trailer = store.format.trailer;
    store.content.insert(store.content.end(), trailer.begin(), trailer.end());
    // Records whether this run wrote the band, which band_show goes by.
    store.stored[store.band] = store.file.write(store.content);
    store.file.close();
}

}  // namespace

bool band_begin(BandStore& store) {
    store.rows_left = BAND_ROWS;
    store.content.assign(store.format.header.begin(), store.format.header.end());
    store.file = File::create(band_path(store.band));
    return static_cast<bool>(store.file);
}

bool band_put_row(BandStore& store, std::span<const uint8_t> pixels) {
    for (const uint16_t plane : store.format.planes) append_plane(store.content, plane, pixels);
    if (--store.rows_left > 0) return false;
    finish_band(store);
    // After the last band, band equals BAND_COUNT, and no further row may be put.
    if (++store.band < BAND_COUNT) band_begin(store);
    return true;
}

void band_show(const BandStore& store, int band, int y) {
    // A file that this run couldn't replace may hold another patient's report.
    if (!store.stored[band]) return;
    std::vector<uint8_t> content(store.format.file_size());
    if (File::open(band_path(band)).read_exactly(content)) store.format.show(y, content);
}
