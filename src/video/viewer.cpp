#include "video/viewer.h"

#include "bus/vram.h"
#include "platform/display.h"
#include "video/colours.h"
#include "video/display_loop.h"
#include "video/graphics_mode.h"
#include "video/inspectors.h"
#include "video/menu.h"

#include <cctype>

namespace {

// Inspectors and frames paint BG maps with different palettes, so neither may inherit the other's.
int play()
{
    const int mode_key = choose_display_mode();
    invalidate_bgmap_cache();
    display_loop();
    invalidate_bgmap_cache();
    set_even_shade_palette();
    return mode_key;
}

// Returns the last key that a menu read, so Escape at the display-mode menu leaves the viewer too.
int serve_main_menu()
{
    show_menu({"Please chose:", " (C)har, (O)bj, (B)G Obj, (R)om (W)orld",
               " (P)rint Buff, (D)isplay", " <ESC> exits, 'P' saves a Picture"});
    const int menu_key = std::toupper(read_key());
    // clang-format off
    switch (menu_key) {
    case 'C': view_chars();   break;
    case 'O': view_objects(); break;
    case 'B': view_bgmaps();  break;
    case 'R': view_memory();  break;
    case 'W': view_worlds();  break;
    case 'P': print_worlds(); break;
    case 'D': return play();
    default:  break;
    }
    // clang-format on
    return menu_key;
}

} // namespace

int video_viewer()
{
    if (!select_graphics_mode())
        return 0;
    int menu_key = 0;
    while (!is_leave_key(menu_key))
        menu_key = serve_main_menu();
    shutdown_graphics();
    return 1;
}
