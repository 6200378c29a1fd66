/*
 * Draws a stretch of memory as a grid of characters and lets the user move and reshape it by key.
 * The memory_view in view_memory holds the whole state: obey changes it for a key and tells
 * whether show_view must run again. Each redraw reads its cells anew, so it shows what memory
 * holds at that moment.
 */
#include "video/inspectors.h"

#include "bus/access.h"
#include "video/characters.h"
#include "video/menu.h"
#include "video/surfaces.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr uint32_t cell_bytes = sizeof(char_rows);
constexpr int help_indent = 5;

struct memory_view {
    uint32_t start;
    int columns;
    int rows;
};

int columns_on_screen()
{
    // Whole characters only; a narrower strip left over at the right edge stays blank.
    return gfx_width / char_size;
}

// Through the bus, as the processor reads: the VIP's registers answer with their side effects.
char_rows read_cell(uint32_t address)
{
    char_rows rows;
    for (int y = 0; y < char_size; ++y)
        rows[y] = static_cast<uint16_t>(mem_read16(address + 2 * y));
    return rows;
}

void show_view(const memory_view& view, BITMAP* picture)
{
    clear(picture);
    paint_grid(picture, view.columns, view.rows, [&view](int cell, BITMAP* square) {
        decode_char_rows(read_cell(view.start + cell * cell_bytes), square);
    });
    blit(picture, screen, 0, 0, 0, 0, gfx_width, gfx_height);
}

void show_help()
{
    show_menu({"Please chose:", "save a (P)ic, (H)elp, (Q)uit or <ESC>",
               "(u)p/(d)own 1 line, (U)p/(D)own 1 page", "(<)/(>)L/R 1 Block, (+)/(-)move 1 byte",
               "(1)/(2)shrink/expand the colums"},
              help_indent);
    read_key();
}

void move_back(memory_view& view, uint32_t distance)
{
    // A move that would pass the start of the ROM ends exactly there.
    view.start = std::max(view.start - distance, rom_base);
}

void set_columns(memory_view& view, int columns)
{
    view.columns = std::clamp(columns, 0, columns_on_screen());
}

// True when the key calls for a redraw, as even a move that a limit cuts off does.
bool obey(int code, memory_view& view, BITMAP* picture)
{
    // Computed from the current width, so a line or page move always matches the rows on the
    // screen. At 0 columns both distances are 0 and those keys leave the start where it is.
    const uint32_t row_bytes = view.columns * cell_bytes;
    const uint32_t screen_bytes = view.rows * row_bytes;
    // clang-format off
    switch (code) {
    case 'D':           view.start += screen_bytes;          return true;
    case 'd':           view.start += row_bytes;             return true;
    // The sign shows which way the picture slides: adding a cell to the start moves the characters
    // to the left.
    case '<': case ',': view.start += cell_bytes;            return true;
    case '+': case '=': view.start += 1;                     return true;
    case 'U':           move_back(view, screen_bytes);       return true;
    case 'u':           move_back(view, row_bytes);          return true;
    case '>': case '.': move_back(view, cell_bytes);         return true;
    case '-': case '_': move_back(view, 1);                  return true;
    case '1': case '!': set_columns(view, view.columns - 1); return true;
    case '2': case '@': set_columns(view, view.columns + 1); return true;
    // The menu has overwritten the screen but not the picture, so the view must be shown again,
    // unless the display has closed meanwhile.
    case 'H': case 'h': show_help();                         return !display_closed();
    // Saving changes neither the view nor the screen, so no redraw is needed.
    case 'P': case 'p': save_picture(picture, "rom1.bmp");   return false;
    default:                                                 return false;
    }
    // clang-format on
}

} // namespace

void view_memory()
{
    const bitmap_handle picture = create_blank_bitmap(gfx_width, gfx_height);
    if (!picture)
        return;
    memory_view view{rom_base, columns_on_screen(), gfx_height / char_size};
    show_view(view, picture.get());
    // The key keeps its case for obey, where 'u' moves a line and 'U' a page; only the test for
    // leaving ignores case.
    for (int code = read_key(); !is_leave_key(std::toupper(code)); code = read_key()) {
        if (obey(code, view, picture.get()))
            show_view(view, picture.get());
    }
}
