/*
 * Writes worlds, map cells and characters into video memory, then decodes and renders a world and
 * compares rows of pixels. Here canvas and screen coordinates agree, without the margin that
 * object layers have. Two things outlive a call to drawn(): the painted maps in bgmap_cache, and
 * the turn of the object groups.
 */
#include "bus/vip_regs.h"
#include "support/scenery.h"
#include "video/surfaces.h"
#include "video/worlds.h"

#include <gtest/gtest.h>

using vram::both, vram::hbias;

namespace {

// World 5 is written and decoded anew on each call, so a case inherits nothing from the world
// before it.
bitmap_handle drawn(const vram::world& world, eye_view eye = mono_view)
{
    put_world(5, world);
    world_table worlds;
    decode_world(5, worlds);
    bitmap_handle bitmap = create_canvas();
    render_world(5, worlds, bitmap.get(), eye);
    return bitmap;
}

TEST(worlds, may_be_as_large_as_their_background)
{
    // Memory holds the size less one, and it wraps at 512 << scale: at scale 0 a stored 512 gives
    // 1, at scale 3 4095 gives 4096 and 4096 gives 1. At scale 0, 1023 and -1 both mean an empty
    // world.
    const struct {
        int scale, stored, size;
    } cases[] = {{0, 383, 384}, {0, 511, 512},   {0, 512, 1},     {0, 1023, 0}, {0, -1, 0},
                 {1, 511, 512}, {1, 1023, 1024}, {3, 4095, 4096}, {3, 4096, 1}};
    const headless_video video;
    world_table worlds;
    for (const auto& c : cases) {
        put_world(0, {.head = c.scale << 10, .width = c.stored + 1});
        put_world(31, {.head = c.scale << 8, .height = c.stored + 1});
        decode_world(0, worlds);
        decode_world(31, worlds);
        EXPECT_EQ(worlds[0].W, c.size) << c.scale << ", " << c.stored;
        EXPECT_EQ(worlds[31].H, c.size) << c.scale << ", " << c.stored;
    }
}

TEST(worlds, show_a_window_of_their_map)
{
    // The left eye subtracts GP and MP, the right adds them: GX 2, GP 2, MX 1, MP 1 puts map
    // column 0 at x 0 for the left and column 2 at x 4 for the right. MX wraps at 512, but a
    // negative MX leaves the columns before the map empty.
    const struct {
        const char* name;
        vram::world world;
        eye_view eye;
        int y;
        const char* row;
    } cases[] = {
        // clang-format off
        {"placed and cut",  {.head = both, .gx = 2, .gy = 9, .mx = 1, .width = 3}, mono_view, 9, "..234..."},
        {"affine",          {.head = both | vram::affine, .width = 4},             mono_view, 0, "1234...."},
        {"no parallax",     {.head = both, .gx = 2, .gp = 2, .mp = 1, .width = 2}, mono_view, 0, "..12...."},
        {"left eye",        {.head = both, .gx = 2, .gp = 2, .mx = 1, .mp = 1, .width = 2}, left_eye,  0, "12......"},
        {"right eye",       {.head = both, .gx = 2, .gp = 2, .mx = 1, .mp = 1, .width = 2}, right_eye, 0, "....34.."},
        {"right only",      {.head = vram::right},                mono_view, 0, "........"},
        {"left only",       {.head = vram::left},                 right_eye, 0, "........"},
        {"wraps right",     {.head = both, .mx = 509},            mono_view, 0, "22212341"},
        {"wraps down",      {.head = both, .mx = 509, .my = 510}, mono_view, 2, "22212341"},
        {"before it wraps", {.head = both, .mx = 509, .my = 510}, mono_view, 1, "44433333"},
        {"MX 512",          {.head = both, .mx = 512},            mono_view, 0, "12341111"},
        {"MX 1026",         {.head = both, .mx = 1026},           mono_view, 0, "34111111"},
        {"negative MX",     {.head = both, .mx = -3},             mono_view, 0, "...12341"},
        {"negative GX",     {.head = both, .gx = -2},             mono_view, 0, "34111111"},
        {"GX 512 stays",    {.head = both, .gx = 512},            mono_view, 0, "........"},
        {"GX 513 wraps",    {.head = both, .gx = 513},            mono_view, 0, ".1234111"},
        {"H-bias, mono",    {.head = both | hbias, .my = 511, .width = 4}, mono_view, 1, "...1234."},
        {"H-bias, right",   {.head = both | hbias, .my = 511, .width = 4}, right_eye, 1, "234....."},
        {"H-bias, past the end of memory",
                            {.head = both | hbias, .my = 511, .params = 0xFFFE}, left_eye, 1, "12341111"},
        // clang-format on
    };
    const headless_video video;
    put_characters();
    // Only the corner cells are filled, each with its own character, so a row shows which edge it
    // wrapped over.
    put_cell(0, 0, 0, ramp_char);
    put_cell(0, 63, 0, 1);
    put_cell(0, 0, 63, 2);
    put_cell(0, 63, 63, 3);
    // A pair for each row, left eye first. Row 1 moves 3 to the right for the left eye and mono,
    // and 1 to the left for the right eye.
    put(vram::param_address, vram::halfwords({0, 0, 3, -1}));
    for (const auto& c : cases)
        EXPECT_EQ(pixels(drawn(c.world, c.eye).get(), 0, c.y, 8), c.row) << c.name;
}

TEST(worlds, of_objects_take_the_groups_in_turn_and_end_with_the_display)
{
    const headless_video video;
    put_characters();
    vip_regs.SPT = {0, 2, 4, 6};
    put_object(5, {.x = 380, .look = 3});
    put_object(3, {.x = 380, .look = 2});
    put_object(1, {.x = 380, .look = 1});

    // The turn goes from group 3 down to 0 and starts over. Group 0 holds only object 0, which was
    // never put, hence the empty row. Pixel 384 stays blank although the character is 8 wide.
    for (const char* row : {".4444.", ".3333.", ".2222.", "......", ".4444."}) {
        drawn({.head = vram::right | vram::objects}); // not drawn, so it takes no group
        EXPECT_EQ(pixels(drawn({.head = both | vram::objects}).get(), 379, 0, 6), row);
    }
}

TEST(worlds, paint_a_map_again_only_when_it_may_have_changed)
{
    const headless_video video;
    put_characters();
    const auto corner = [](int map) { return pixels(drawn({.head = both | map}).get(), 0, 0, 1); };
    for (const int map : {13, 14, 15}) {
        EXPECT_EQ(corner(map), "1");
        // The map is already painted here, so the change must be noticed for the second reading to
        // differ.
        put_cell(map, 0, 0, 3);
        EXPECT_EQ(corner(map), "4") << map;
    }

    // No character yields a 9, so reading it back can only come from the cached bitmap.
    putpixel(bgmap_cache[13].get(), 0, 0, 9);
    EXPECT_EQ(corner(13), "9") << "the cached picture is used";
    create_surfaces();
    EXPECT_EQ(corner(13), "4") << "new bitmaps count as unpainted";
}

} // namespace
