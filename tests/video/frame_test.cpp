/*
 * Builds scenes in video memory, renders them with `render_display` and reads the global `screen`
 * back. Unless the eyes are merged in red and blue, a pixel's colour is its intensity plus one,
 * and 0 where nothing was painted. Worlds are painted from 31 downwards, so a lower number lies on
 * top. Each test creates its `headless_video` first, because that resets the machine and would
 * undo earlier writes.
 */
#include "bus/access.h"
#include "bus/vip_regs.h"
#include "support/scenery.h"
#include "video/colours.h"
#include "video/frame.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using vram::both;

namespace {

void set_up_scenery()
{
    put_characters();
    // 0xE4 is 11 10 01 00 in binary, which maps each pixel value to the intensity of the same
    // number, for BG maps and objects alike.
    vip_regs.GPLT[0] = vip_regs.JPLT[0] = 0xE4;
}

// The library's palette components run from 0 to 63, not to 255.
std::array<int, 3> shade(int colour)
{
    RGB rgb;
    get_color(colour, &rgb);
    return {rgb.r, rgb.g, rgb.b};
}

// The left eye sees intensity 3 in its top 8 rows, the right eye 1. Both see 2 below the display.
void put_stereo_scene()
{
    set_up_scenery();
    // Sixty-four cells of 8 pixels fill the map's full width of 512, more than the 384 an eye
    // shows, so a missing clip would spill into the neighbouring eye or the untouched area.
    for (int column = 0; column < 64; ++column) {
        for (int value = 1; value <= 3; ++value)
            put_cell(value, column, 0, value);
    }
    put_world(31, {.head = vram::left | 3, .width = 512});
    put_world(30, {.head = vram::right | 1, .width = 512});
    put_world(29, {.head = both | 2, .gy = 224});
}

TEST(frame, arranges_the_eyes_as_the_display_mode_says)
{
    constexpr int untouched = 99;
    struct probe {
        int x, y, colour;
    };
    const struct {
        stereo_mode mode;
        std::vector<probe> probes;
    } cases[] = {
        // clang-format off
        {normal_mode,       {{383, 7, 4},  {0, 8, 0},    {0, 224, 3},   {0, 447, 0},   {384, 0, untouched}, {0, 448, untouched}}},
        {interlaced_mode,   {{383, 14, 4}, {383, 15, 2}, {0, 16, 0},    {0, 447, 0},   {384, 0, untouched}, {0, 448, untouched}}},
        {over_under_mode,   {{383, 7, 4},  {0, 223, 0},  {383, 224, 2}, {0, 447, 0},   {384, 0, untouched}, {0, 448, untouched}}},
        {cyberscope_mode,   {{383, 7, 4},  {0, 223, 0},  {383, 224, 2}, {0, 447, 0},   {384, 0, untouched}, {0, 448, untouched}}},
        {red_blue_mode,     {{383, 7, 15}, {0, 8, 8},    {383, 223, 8},                {384, 0, untouched}, {0, 224, untouched}}},
        {side_by_side_mode, {{383, 7, 4},  {384, 7, 2},  {767, 7, 2},   {767, 223, 0}, {768, 0, untouched}, {0, 224, untouched}}},
        // clang-format on
    };
    const headless_video video;
    put_stereo_scene();
    for (const auto& c : cases) {
        clear_to_color(screen, untouched);
        display_mode = c.mode;
        render_display();
        for (const auto [x, y, colour] : c.probes)
            EXPECT_EQ(getpixel(screen, x, y), colour)
                << "mode " << c.mode << " at " << x << ", " << y;
    }
    // Rendering has to switch the VIP's palettes off again when the frame is done.
    EXPECT_FALSE(use_vip_palettes);
}

TEST(frame, keeps_nothing_of_the_last_frame_in_either_eye)
{
    const headless_video video;
    put_stereo_scene();
    display_mode = side_by_side_mode;
    render_display();
    // Four pixels across the seam: 382 and 383 end the left eye, 384 and 385 begin the right.
    EXPECT_EQ(pixels(screen, 382, 0, 4), "4422");
    put_world(31, {.head = vram::end});
    render_display();
    EXPECT_EQ(pixels(screen, 382, 0, 4), "....");
}

TEST(frame, lays_worlds_over_each_other_until_one_ends_the_list)
{
    const headless_video video;
    set_up_scenery();
    put_cell(0, 0, 0, 1);
    put_cell(1, 0, 0, ramp_char);
    put_cell(2, 0, 0, 3);
    put_world(31, {.head = both | 0});
    put_world(30, {.head = both | 1});
    put_world(29, {.head = both | 2 | vram::end});
    put_world(28, {.head = both | 2});
    render_display();
    // World 31 paints eight 2s. World 30 lays 2, 3 and 4 over pixels 1 to 3, while its value 0
    // lets the 2s through. World 29 ends the list without being painted itself, or 4s would cover
    // everything.
    EXPECT_EQ(pixels(screen, 0, 0, 10), "22342222..");
}

TEST(frame, gives_both_eyes_the_same_object_groups_every_time)
{
    const headless_video video;
    set_up_scenery();
    // Object 5 belongs to the group that ends at 6, object 3 to the one that ends at 4. Each
    // object world takes the next group down, so the count has to start afresh for every eye and
    // frame.
    vip_regs.SPT = {0, 2, 4, 6};
    // Eight pixels wide from -6, so only its last two reach the screen, at 0 and 1.
    put_object(5, {.x = -6, .look = 3});
    put_object(3, {.x = 3, .look = 2});
    put_world(31, {.head = both | vram::objects});
    put_world(30, {.head = both | vram::objects});
    display_mode = over_under_mode;
    for (int frame = 0; frame < 2; ++frame) {
        render_display();
        EXPECT_EQ(pixels(screen, 0, 0, 5), "44.33");
        EXPECT_EQ(pixels(screen, 0, 224, 5), "44.33");
    }
}

TEST(frame, shows_changed_characters_and_palettes_at_once)
{
    const headless_video video;
    set_up_scenery();
    put_cell(0, 0, 0, ramp_char);
    put_world(31, {.head = both});
    // Writes add up: each expected row builds on those before it.
    const auto after_write = [](uint32_t address, uint32_t value) {
        mem_write16(address, value);
        render_display();
        return pixels(screen, 0, 0, 4);
    };
    EXPECT_EQ(after_write(vip_address::BKCOL, 0), ".234");
    EXPECT_EQ(after_write(vram::char_address(ramp_char), 0x001B), "432.");
    // 0x54 maps the values 1, 2 and 3 to intensity 1, which shows as 2.
    EXPECT_EQ(after_write(vip_address::GPLT0, 0x54), "222.");
    // The background is matched by pixel value, not by intensity: value 3 turns blank, though
    // values 2 and 1 share its intensity, and value 0 now shows as 1.
    EXPECT_EQ(after_write(vip_address::BKCOL, 3), ".221");
}

TEST(frame, takes_its_shades_from_the_brightness_registers)
{
    // BRTA and BRTB count for four fifths, rounded down: 32 gives 25 and 64 gives 51. The last row
    // has to stop at 63 instead of wrapping round.
    const struct {
        uint16_t brta, brtb, brtc;
        int a, b, c;
    } cases[] = {{32, 64, 32, 25, 51, 63}, {10, 20, 5, 8, 16, 20}, {320, 80, 65535, 63, 63, 63}};
    const headless_video video;
    for (const auto [brta, brtb, brtc, a, b, c] : cases) {
        vip_regs.BRTA = brta;
        vip_regs.BRTB = brtb;
        vip_regs.BRTC = brtc;
        render_display();
        EXPECT_THAT(shade(1), ElementsAre(0, 0, 0));
        EXPECT_THAT(shade(2), ElementsAre(a, a, a));
        EXPECT_THAT(shade(3), ElementsAre(b, b, b));
        EXPECT_THAT(shade(4), ElementsAre(c, c, c));
        // Merged colours are 8 + left + 4 * right, from 8 to 23. Here left 3 supplies the red and
        // right 1 the blue.
        EXPECT_THAT(shade(8 + 3 + 4 * 1), ElementsAre(c, 0, a));
        EXPECT_THAT(shade(24), ElementsAre(0, 0, 0));
        EXPECT_THAT(shade(255), ElementsAre(63, 63, 63));
    }
}

TEST(frame, does_without_a_temporary_bitmap_that_it_cannot_get)
{
    for (const char* call :
         {"create_bitmap 8", "create_bitmap 512", "create_sub_bitmap 8", "create_sub_bitmap 512"}) {
        const headless_video video;
        set_up_scenery();
        put_cell(0, 0, 0, 3);
        put_cell(14, 1, 0, 3);
        put_object(0, {.x = 16, .look = 3});
        put_world(31, {.head = both | 0});
        put_world(30, {.head = both | 14, .height = 8});
        put_world(29, {.head = both | vram::objects});
        // Set only now, since creating the surfaces would be refused as well, and unset before the
        // next round creates them again.
        setenv("REFUSE", call, 1);
        render_display();
        unsetenv("REFUSE");
        // World 31 covers pixels 0 to 7, world 30 covers 8 to 15 and the object 16 to 23. A full
        // picture has no gap, so a '.' proves that the refusal took effect and rendering went on
        // without that part.
        EXPECT_THAT(pixels(screen, 0, 0, 24), testing::HasSubstr(".")) << call;
    }
}

} // namespace
