/*
 * Asks on the text console for a screen size, switches the display to it and builds the bitmaps
 * that drawing needs. The chosen size goes into gfx_width and gfx_height before create_surfaces
 * runs, because menu_bitmap takes its size from them. A failed step ends in give_up, while a
 * closed display ends quietly.
 */
#include "video/graphics_mode.h"

#include "platform/display.h"
#include "video/colours.h"
#include "video/surfaces.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

constexpr auto menu = "Select graphics mode:\n"
                      " 1) 320x200 (VGA)\n"
                      " 2) 640x480 (Vesa1)\n"
                      " 3) 640x480 (Vesa2L)\n"
                      " 4) 800x600 (Vesa1)\n"
                      " 5) 800x600 (Vesa2L)\n";

struct screen_size {
    int width;
    int height;
};

// Indexed by the key minus '1': key '3' gives entry 2, 640x480, the same size as key '2'.
constexpr auto menu_sizes =
    std::to_array<screen_size>({{320, 200}, {640, 480}, {640, 480}, {800, 600}, {800, 600}});

std::optional<screen_size> read_choice()
{
    while (!display_closed()) {
        const int entry = read_key() - '1';
        if (0 <= entry && entry < std::ssize(menu_sizes))
            return menu_sizes[entry];
    }
    return std::nullopt;
}

int give_up(const char* failed_step)
{
    // Graphics go down first, so that the message is not printed while a graphics mode is set.
    shutdown_graphics();
    std::printf("\nError %s\n", failed_step);
    return 0;
}

} // namespace

int select_graphics_mode()
{
    if (const char* failed_step = start_display())
        return give_up(failed_step);
    if (!ask_on_console(menu))
        return give_up("showing the graphics-mode menu");

    const std::optional<screen_size> size = read_choice();
    if (!size) {
        shutdown_graphics();
        return 0;
    }
    gfx_width = size->width;
    gfx_height = size->height;
    if (!switch_to_graphics(gfx_width, gfx_height))
        return give_up("setting the graphics mode");

    set_even_shade_palette();
    if (!create_surfaces())
        return give_up("creating the bitmaps");
    return 1;
}

int shutdown_graphics()
{
    destroy_surfaces();
    stop_display();
    return 1;
}
