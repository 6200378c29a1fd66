#include "video/worlds.h"

#include "bus/vram.h"
#include "cpu/sign_extend.h"
#include "video/bgmaps.h"
#include "video/surfaces.h"
#include "video/vram_fields.h"

#include <algorithm>

namespace {

constexpr uint32_t world_entry_size = 32;
static_assert(world_table_base + world_count * world_entry_size <= vram_size);

// The table holds a size minus 1. One that exceeds the background's wraps around.
uint16_t window_size(uint16_t stored, int background_scale)
{
    const int background = bgmap_pixels << background_scale;
    return static_cast<uint16_t>(stored + 1 == background ? background : (stored + 1) % background);
}

// Only what lies beyond 512 wraps: 512 itself stays, and so does a negative coordinate.
int wrap(int coordinate)
{
    return coordinate > bgmap_pixels ? coordinate % bgmap_pixels : coordinate;
}

// The table has two halfwords for each line: the left eye's offset, then the right eye's.
int hbias_offset(const world_attr& world, int line, eye_view eye)
{
    const int index = world.PARAM_BASE + 2 * line + (eye == right_eye ? 1 : 0);
    if (!contains(vram_region, bgmap_base + 2 * index))
        return 0;
    return sign_extend_16(vram_word(bgmap_base, index));
}

// An affine world is drawn as a normal one. H-bias moves a line on the screen, not in the map.
void draw_window(const world_attr& world, BITMAP* map, BITMAP* bitmap, eye_view eye)
{
    const int map_x = world.MX + parallax_shift(eye, world.MP);
    const int screen_x = world.GX + parallax_shift(eye, world.GP);
    if (world.BGM != hbias_world) {
        blit_wrapped(map, bitmap, map_x, world.MY, screen_x, world.GY, world.W, world.H);
        return;
    }
    for (int line = 0; line < world.H; ++line) {
        const int line_x = screen_x + hbias_offset(world, line, eye);
        blit_wrapped(map, bitmap, map_x, world.MY + line, line_x, world.GY + line, world.W, 1);
    }
}

BITMAP* cached_bgmap(int n)
{
    if (!bgmap_cache_valid[n]) {
        draw_bgmap(n, bgmap_cache[n].get());
        bgmap_cache_valid[n] = true;
    }
    return bgmap_cache[n].get();
}

void render_bg_world(const world_attr& world, BITMAP* bitmap, eye_view eye)
{
    if (world.BGMBase < bgmap_count) {
        draw_window(world, cached_bgmap(world.BGMBase), bitmap, eye);
    } else if (const bitmap_handle map = create_canvas()) {
        // The bus does not watch maps 14 and 15, so their pictures cannot be kept.
        draw_bgmap(world.BGMBase, map.get());
        draw_window(world, map.get(), bitmap, eye);
    }
}

void render_object_world(BITMAP* bitmap, eye_view eye)
{
    if (const bitmap_handle layer = create_canvas()) {
        draw_object_group(decode_all_objects(), layer.get(), object_group, eye);
        blit_wrapped(layer.get(), bitmap, object_margin, object_margin, 0, 0, display_width,
                     display_height);
    }
    object_group = object_group == 0 ? last_object_group : object_group - 1;
}

} // namespace

void decode_world(int n, world_table& worlds)
{
    const uint32_t entry = world_table_base + n * world_entry_size;
    const uint16_t head = vram_word(entry, 0);
    const uint8_t scx = bits(head, 11, 10);
    const uint8_t scy = bits(head, 9, 8);
    worlds[n] = {
        .Lon = bit(head, 15),
        .Ron = bit(head, 14),
        .BGM = bits(head, 13, 12),
        .SCX = scx,
        .SCY = scy,
        .OVER = bit(head, 7),
        .End = bit(head, 6),
        .BGMBase = bits(head, 3, 0),
        .GX = sign_extend_16(vram_word(entry, 1)),
        .GP = sign_extend_16(vram_word(entry, 2)),
        .GY = sign_extend_16(vram_word(entry, 3)),
        .MX = sign_extend_16(vram_word(entry, 4)),
        .MP = sign_extend_16(vram_word(entry, 5)),
        .MY = sign_extend_16(vram_word(entry, 6)),
        .W = window_size(vram_word(entry, 7), scx),
        .H = window_size(vram_word(entry, 8), scy),
        .PARAM_BASE = vram_word(entry, 9),
        .OVERPLANE_CHARACTER = vram_word(entry, 10),
    };
}

void render_world(int n, const world_table& worlds, BITMAP* bitmap, eye_view eye)
{
    const world_attr& world = worlds[n];
    if (!is_visible(eye, world.Lon, world.Ron))
        return;
    if (world.BGM == object_world)
        render_object_world(bitmap, eye);
    else
        render_bg_world(world, bitmap, eye);
}

void blit_wrapped(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h)
{
    sx = wrap(sx);
    sy = wrap(sy);
    dx = wrap(dx);
    dy = wrap(dy);

    // Up to the picture's right and bottom edges, then on from its left and top.
    const int w1 = std::min(w, bgmap_pixels - sx);
    const int h1 = std::min(h, bgmap_pixels - sy);
    masked_blit(src, dst, sx, sy, dx, dy, w1, h1);
    if (w > w1)
        masked_blit(src, dst, 0, sy, dx + w1, dy, w - w1, h1);
    if (h > h1)
        masked_blit(src, dst, sx, 0, dx, dy + h1, w1, h - h1);
    if (w > w1 && h > h1)
        masked_blit(src, dst, 0, 0, dx + w1, dy + h1, w - w1, h - h1);
}
