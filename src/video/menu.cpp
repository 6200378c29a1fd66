/*
 * Draws text, and composes menus off the screen in menu_bitmap, which create_surfaces must have
 * made.
 */
#include "video/menu.h"

#include "video/colours.h"
#include "video/surfaces.h"

void draw_text(BITMAP* bitmap, const char* text, int x, int y)
{
    // The final 0 fills the letters' background with colour 0, so text stays readable over a
    // picture.
    textout_ex(bitmap, font, text, x, y, text_colour, 0);
}

void show_menu(std::initializer_list<const char*> lines, int indent)
{
    constexpr int line_height = 10;

    clear(menu_bitmap.get());
    int y = line_height;
    for (const char* text : lines) {
        draw_text(menu_bitmap.get(), text, indent, y);
        y += line_height;
    }
    blit(menu_bitmap.get(), screen, 0, 0, 0, 0, gfx_width, gfx_height);
}
