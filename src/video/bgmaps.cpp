/*
 * Decodes a map's words into cells and paints them as characters, with palettes taken from GPLT
 * once for the whole map.
 */
#include "video/bgmaps.h"

#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "video/vram_fields.h"

bgmap_cell decode_cell(uint16_t word)
{
    // For example, 0xB005 gives both flips, character 5 and palette 2.
    return {
        .hflip = bit(word, 13),
        .vflip = bit(word, 12),
        .char_number = bits<uint16_t>(word, 10, 0),
        .palette = bits(word, 15, 14),
    };
}

void decode_bgmap(int n, bgmap_cells& cells)
{
    constexpr int map_number_bits = 0xF;
    // The mask folds negative numbers too: -1 is map 15.
    const uint32_t map = bgmap_base + (n & map_number_bits) * bgmap_size;
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[i] = decode_cell(vram_word(map, i));
}

void draw_bgmap(int n, BITMAP* bitmap)
{
    bgmap_cells cells;
    decode_bgmap(n, cells);
    const palette_set palettes = current_palettes(vip_regs.GPLT);
    paint_grid(bitmap, bgmap_columns, bgmap_columns, [&](int i, BITMAP* square) {
        const bgmap_cell& cell = cells[i];
        draw_char(cell.char_number, square, cell.hflip, cell.vflip, palettes[cell.palette]);
    });
}
