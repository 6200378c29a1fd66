/*
 * Decodes the object table in video memory and draws one group of it for one eye. decode_object
 * turns an entry into plain fields; draw_object_group takes the group's range from the SPT
 * registers and its colours from JPLT at the time of the call, even if the table was decoded
 * earlier.
 */
#include "video/objects.h"

#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "cpu/sign_extend.h"
#include "video/bgmaps.h"
#include "video/characters.h"
#include "video/vram_fields.h"

namespace {

constexpr uint32_t object_entry_size = 8;

int last_object_of(int group)
{
    // The remainder keeps the index inside the table: 1027 becomes 3.
    return vip_regs.SPT[group] % object_count;
}

// A group begins at the last object of the group below, which is thus drawn with both.
int first_object_of(int group)
{
    // If group 0 ends at 100 and group 1 at 200, group 1 covers 100 to 200. If group 1 ends at 50
    // instead, it covers 0 to 50.
    const bool follows_on = group > 0 && last_object_of(group - 1) <= last_object_of(group);
    return follows_on ? last_object_of(group - 1) : 0;
}

} // namespace

void decode_object(int index, object_table& table)
{
    const uint32_t entry = object_table_base + index * object_entry_size;
    const uint16_t stereo = vram_word(entry, 1);
    // The fourth halfword is laid out like a BG map cell, so the same decoder serves both.
    const bgmap_cell look = decode_cell(vram_word(entry, 3));
    table[index] = {
        .jx = sign_extend_16(vram_word(entry, 0)),
        .jlon = bit(stereo, 15),
        .jron = bit(stereo, 14),
        .jp = sign_extend_14(bits<int32_t>(stereo, 13, 0)),
        .jy = sign_extend_16(vram_word(entry, 2)),
        .hflip = look.hflip,
        .vflip = look.vflip,
        .char_number = look.char_number,
        .palette = look.palette,
    };
}

object_table decode_all_objects()
{
    object_table table;
    for (int index = 0; index < object_count; ++index)
        decode_object(index, table);
    return table;
}

void draw_object_group(const object_table& table, BITMAP* bitmap, int group, eye_view eye)
{
    const bitmap_handle square{create_bitmap(char_size, char_size)};
    if (!square)
        return;
    const palette_set palettes = current_palettes(vip_regs.JPLT);

    // Backwards, so that the lower number ends up on top.
    for (int index = last_object_of(group); index >= first_object_of(group); --index) {
        const object_attr& object = table[index];
        if (!is_visible(eye, object.jlon, object.jron))
            continue;
        // With jx 100 and jp 3, the left eye gets 100 - 3 + 7 = 104 and the right eye 110.
        const int x = object.jx + parallax_shift(eye, object.jp) + object_margin;
        const int y = object.jy + object_margin;
        draw_char(object.char_number, square.get(), object.hflip, object.vflip,
                  palettes[object.palette]);
        masked_blit(square.get(), bitmap, 0, 0, x, y, char_size, char_size);
    }
}
