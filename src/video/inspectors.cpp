// The paged inspectors and the world dump.
#include "video/inspectors.h"

#include "platform/log.h"
#include "video/bgmaps.h"
#include "video/characters.h"
#include "video/menu.h"
#include "video/objects.h"
#include "video/surfaces.h"
#include "video/worlds.h"

#include <cctype>
#include <functional>
#include <string>

namespace {

constexpr int label_inset = 2;

struct book {
    int first_page = 0;
    // With last_page left at 0 and first_page at 3, the book runs 3, 2, 1, 0.
    int last_page = 0; // may lie below the first
    int margin = 0;    // of the picture's left and top, cut off on the screen
    const char* picture_name;
    std::function<void(int page, BITMAP* picture)> paint;
};

// A book of one page has no page number, and no key turns it.
bool has_pages(const book& book)
{
    return book.first_page != book.last_page;
}

// The page number is painted into the picture, so a saved file carries it too. Since the copy to
// the screen skips the margin, the label moves in by the same amount: with a margin of 7 it stands
// at 9 in the picture and at 2 on the screen.
void show_page(const book& book, int page, BITMAP* picture)
{
    clear(picture);
    book.paint(page, picture);
    if (has_pages(book)) {
        const int corner = book.margin + label_inset;
        draw_text(picture, std::to_string(page).c_str(), corner, corner);
    }
    // The screen may show less than there is: at 320x200 only that much of the 512x512 picture is
    // visible, while P hands save_picture the whole of it.
    blit(picture, screen, book.margin, book.margin, 0, 0, gfx_width, gfx_height);
}

// Serves the keys of one page. True asks for the next page, false for the way out.
bool wants_next_page(const book& book, int page, BITMAP* picture)
{
    // Saving stays on the page and waits for another key. In a book of one page, keys other than P
    // and the leave keys do nothing.
    while (true) {
        const int code = std::toupper(read_key());
        if (is_leave_key(code))
            return false;
        if (code == 'P')
            save_picture(picture, book.picture_name, page);
        else if (has_pages(book))
            return true;
    }
}

// One canvas serves all pages, which is why show_page clears it each time. Without a canvas the
// inspector returns at once.
void leaf_through(const book& book)
{
    const bitmap_handle picture = create_canvas();
    if (!picture)
        return;
    // The loop stops one step past the last page, in either direction: worlds go from 31 down to 0
    // and stop at -1. A book of one page takes step -1 and still shows page 0 once.
    const int step = book.first_page < book.last_page ? 1 : -1;
    for (int page = book.first_page; page != book.last_page + step; page += step) {
        show_page(book, page, picture.get());
        if (!wants_next_page(book, page, picture.get()))
            break;
    }
}

void paint_chars(int, BITMAP* picture)
{
    paint_grid(picture, bgmap_columns, char_count / bgmap_columns,
               [](int n, BITMAP* square) { draw_char(n, square, false, false, plain_colours); });
}

// object_group is not reset here: an object world shows whichever group is next.
void paint_world(int n, BITMAP* picture)
{
    // Only entry n is filled in; the others stay uninitialised. That is enough, because
    // render_world reads no entry but n.
    world_table worlds;
    decode_world(n, worlds);
    // The mono view follows the left eye, so a world with Lon 0 leaves its page blank but for the
    // number.
    render_world(n, worlds, picture, mono_view);
}

void print_world(int n, const world_attr& w)
{
    std::fprintf(err_log, "\nWorld Buff %d", n);
    std::fprintf(err_log, "\n Lon: %d Ron: %d BGM: %d SCX: %d SCY: %d OVER: %d End: %d BGMBase %d",
                 w.Lon, w.Ron, w.BGM, w.SCX, w.SCY, w.OVER, w.End, w.BGMBase);
    std::fprintf(err_log, "\n GX: %d GP: %d GY: %d", w.GX, w.GP, w.GY);
    std::fprintf(err_log, "\n MX: %d MP: %d MY: %d", w.MX, w.MP, w.MY);
    std::fprintf(err_log, "\n W: %d H: %d ", w.W, w.H);
    std::fprintf(err_log, "\n PARAM_BASE: %d OVERPLANE_CHARACTER: %d ", w.PARAM_BASE,
                 w.OVERPLANE_CHARACTER);
}

} // namespace

void view_chars()
{
    leaf_through({.picture_name = "chr1.bmp", .paint = paint_chars});
}

void view_objects()
{
    // Decoded once, so all four pages show the objects as they were on entry. The lambda holds a
    // reference to this table, which must outlive leaf_through.
    const object_table objects = decode_all_objects();
    const auto paint_group = [&objects](int group, BITMAP* picture) {
        draw_object_group(objects, picture, group, mono_view);
    };
    leaf_through({.first_page = last_object_group,
                  .margin = object_margin,
                  .picture_name = "obj1.bmp",
                  .paint = paint_group});
}

void view_bgmaps()
{
    invalidate_bgmap_cache();
    leaf_through(
        {.last_page = bgmap_count - 1, .picture_name = "bg_map%d.bmp", .paint = draw_bgmap});
}

void view_worlds()
{
    leaf_through(
        {.first_page = world_count - 1, .picture_name = "world%d.bmp", .paint = paint_world});
}

void print_worlds()
{
    world_table worlds;
    // Goes through all 32 entries and does not stop at End, unlike the drawing of a frame.
    for (int n = 0; n < world_count; ++n) {
        decode_world(n, worlds);
        print_world(n, worlds[n]);
    }
    // Pushes the text out of the buffer, so that the log can be read while the viewer is still
    // running.
    std::fflush(err_log);
}
