/*
 * Fetches a character's rows from video memory and paints them as colour indexes straight into the
 * bitmap's lines. Both painters go through paint_rows; decode_char_rows takes rows that the caller
 * already has.
 */
#include "video/characters.h"

#include "bus/vram.h"
#include "video/vram_fields.h"

namespace {

constexpr int chars_per_segment = char_segment_size / sizeof(char_rows);

void paint_rows(const char_rows& rows, BITMAP* bitmap, bool hflip, bool vflip,
                const colour_table& colours)
{
    constexpr int last = char_size - 1;
    for (int y = 0; y < char_size; ++y) {
        const uint16_t row = rows[y];
        uint8_t* pixels = bitmap->line[vflip ? last - y : y];
        // A row of 0x00E4 holds the values 0, 1, 2, 3 from its lowest pair up, so they run from
        // the left edge, or from the right edge with hflip.
        for (int x = 0; x < char_size; ++x)
            pixels[hflip ? last - x : x] = colours[row >> 2 * x & 3];
    }
}

} // namespace

void fetch_char(int n, char_rows& out)
{
    // This is a modulo only while char_count is a power of two; 2049 becomes 1.
    n &= char_count - 1;
    const uint32_t segment = char_segment_base[n / chars_per_segment];
    out = peek<char_rows>(vram_region, segment + n % chars_per_segment * uint32_t{sizeof out});
}

void draw_char(int n, BITMAP* bitmap, bool hflip, bool vflip, const colour_table& colours)
{
    char_rows rows;
    fetch_char(n, rows);
    paint_rows(rows, bitmap, hflip, vflip, colours);
}

void decode_char_rows(const char_rows& rows, BITMAP* bitmap)
{
    paint_rows(rows, bitmap, false, false, plain_colours);
}
