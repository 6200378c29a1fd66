#include "video/frame.h"

#include "bus/vip_regs.h"
#include "platform/display.h"
#include "video/bgmaps.h"
#include "video/colours.h"
#include "video/eye.h"
#include "video/surfaces.h"
#include "video/worlds.h"

#include <algorithm>
#include <array>

namespace {

int dsp_picture_number = 0;

// A brightness of 80 is the full scale of the palette's 64 levels.
int shade_level(int brightness)
{
    return brightness * 64 / 80;
}

void load_brightness()
{
    set_shade_palette(shade_level(vip_regs.BRTA), shade_level(vip_regs.BRTB),
                      shade_level(vip_regs.BRTB + vip_regs.BRTC));
}

// Both eyes get the same object group; it steps on with the right eye.
void render_stereo_world(int n, const world_table& worlds)
{
    const int group = object_group;
    render_world(n, worlds, left_eye_bitmap.get(), left_eye);
    object_group = group;
    render_world(n, worlds, right_eye_bitmap.get(), right_eye);
}

// From the back to the front.
void render_worlds(bool stereo)
{
    clear(left_eye_bitmap.get());
    if (stereo)
        clear(right_eye_bitmap.get());

    world_table worlds;
    for (int n = world_count - 1; n >= 0; --n) {
        decode_world(n, worlds);
        if (worlds[n].End)
            break;
        if (stereo)
            render_stereo_world(n, worlds);
        else
            render_world(n, worlds, left_eye_bitmap.get(), mono_view);
    }
}

void copy_eye(const bitmap_handle& eye, int first_row, int rows, int to_x, int to_y)
{
    blit(eye.get(), composite_bitmap.get(), 0, first_row, to_x, to_y, display_width, rows);
}

void interlace()
{
    for (int y = 0; y < display_height; ++y) {
        copy_eye(left_eye_bitmap, y, 1, 0, 2 * y);
        copy_eye(right_eye_bitmap, y, 1, 0, 2 * y + 1);
    }
}

void over_under()
{
    copy_eye(left_eye_bitmap, 0, display_height, 0, 0);
    copy_eye(right_eye_bitmap, 0, display_height, 0, display_height);
}

void side_by_side()
{
    copy_eye(left_eye_bitmap, 0, display_height, 0, 0);
    copy_eye(right_eye_bitmap, 0, display_height, display_width, 0);
}

void mix_red_blue()
{
    for (int y = 0; y < display_height; ++y) {
        const uint8_t* left = left_eye_bitmap->line[y];
        const uint8_t* right = right_eye_bitmap->line[y];
        uint8_t* mixed = composite_bitmap->line[y];
        for (int x = 0; x < display_width; ++x)
            mixed[x] = red_blue_colour(intensity_of(left[x]), intensity_of(right[x]));
    }
}

struct layout {
    void (*compose)(); // fills composite_bitmap; the mono view needs none
    int across;        // the size that is shown, in displays
    int down;
};

// clang-format off
constexpr auto layouts = std::to_array<layout>({
    /* Normal       */ {nullptr,      1, 2}, // also shows what worlds draw below the display
    /* Interlaced   */ {interlace,    1, 2},
    /* Over/Under   */ {over_under,   1, 2},
    /* Red/Blue     */ {mix_red_blue, 1, 1},
    /* Side-by-Side */ {side_by_side, 2, 1},
    /* CyberScope   */ {over_under,   1, 2},
});
// clang-format on

// What is shown and saved: the composed area, or all 512x512 pixels of the mono view.
bitmap_handle compose_picture(const layout& mode)
{
    if (!mode.compose)
        return bitmap_handle{
            create_sub_bitmap(left_eye_bitmap.get(), 0, 0, bgmap_pixels, bgmap_pixels)};
    mode.compose();
    return bitmap_handle{create_sub_bitmap(
        composite_bitmap.get(), 0, 0, mode.across * display_width, mode.down * display_height)};
}

void show_picture(BITMAP* picture, const layout& mode)
{
    const int width = mode.across * std::min(gfx_width, display_width);
    const int height = mode.down * std::min(gfx_height, display_height);
    blit(picture, screen, 0, 0, 0, 0, width, height);
}

void save_on_request(BITMAP* picture)
{
    if (!key[KEY_P])
        return;
    save_picture(picture, "dsp%d.bmp", dsp_picture_number++);
    wait_for_release(KEY_P);
}

} // namespace

void render_display()
{
    use_vip_palettes = true;
    object_group = last_object_group;
    load_brightness();
    render_worlds(display_mode != normal_mode);

    const layout& mode = layouts[display_mode];
    if (const bitmap_handle picture = compose_picture(mode)) {
        show_picture(picture.get(), mode);
        save_on_request(picture.get());
    }
    use_vip_palettes = false;
}
