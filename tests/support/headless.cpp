/*
 * Sets the renderer up without a display and reads back what it drew. The constructor resets the
 * machine and the video settings, starts the library without a system driver and points the global
 * `screen` at a memory bitmap; the destructor undoes this. As all of that is global state, only
 * one instance may exist at a time.
 */
#include "support/headless.h"

#include "bus/access.h"
#include "platform/display.h"
#include "support/machine.h"
#include "video/colours.h"
#include "video/frame.h"
#include "video/keypad.h"
#include "video/surfaces.h"
#include "video/worlds.h"

#include <cerrno>

headless_video::headless_video(int width, int height)
{
    power_on();
    use_vip_palettes = false;
    object_group = last_object_group;
    display_mode = normal_mode;
    frame_skip = 0;
    gfx_width = width;
    gfx_height = height;

    install_allegro(SYSTEM_NONE, &errno, nullptr);
    create_surfaces();
    stand_in = create_blank_bitmap(width, height);
    screen = stand_in.get();
}

headless_video::~headless_video()
{
    forget_keys();
    // `screen` merely borrows the bitmap, so it is cleared before the owner frees it.
    screen = nullptr;
    stand_in.reset();
    destroy_surfaces();
    allegro_exit();
}

void put(uint32_t address, const bytes& halfwords)
{
    // Low byte first: {0xE4, 0x00} is written as 0x00E4. The count has to be even, as each step
    // takes two bytes.
    for (uint32_t i = 0; i < halfwords.size(); i += 2)
        mem_write16(address + i, halfwords[i] | halfwords[i + 1] << 8);
}

std::string pixels(BITMAP* bitmap, int x, int y, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        const int colour = getpixel(bitmap, x + i, y);
        // Outside the bitmap getpixel gives -1, which shows as '/'.
        digits += colour == 0 ? '.' : colour > 9 ? '#' : static_cast<char>('0' + colour);
    }
    return digits;
}
