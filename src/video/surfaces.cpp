/*
 * Creates and frees the bitmaps that the frame, the inspectors and the menus share. gfx_width and
 * gfx_height must be set beforehand, as menu_bitmap is made to that size.
 */
#include "video/surfaces.h"

#include "video/bgmaps.h"
#include "video/eye.h"

#include <algorithm>

bitmap_handle create_canvas()
{
    return create_blank_bitmap(bgmap_pixels, bgmap_pixels);
}

bool create_surfaces()
{
    std::ranges::generate(bgmap_cache, create_canvas);
    // The new maps are blank, so none may count as painted.
    invalidate_bgmap_cache();
    left_eye_bitmap = create_canvas();
    right_eye_bitmap = create_canvas();
    // Room for two displays across or two down, 768x448.
    composite_bitmap = create_blank_bitmap(2 * display_width, 2 * display_height);
    menu_bitmap = create_blank_bitmap(gfx_width, gfx_height);

    // Looks for an empty handle, the mark of a map that could not be created.
    return std::ranges::find(bgmap_cache, bitmap_handle{}) == bgmap_cache.end() &&
           left_eye_bitmap && right_eye_bitmap && composite_bitmap && menu_bitmap;
}

void destroy_surfaces()
{
    menu_bitmap.reset();
    for (bitmap_handle& map : bgmap_cache)
        map.reset();
    left_eye_bitmap.reset();
    right_eye_bitmap.reset();
    composite_bitmap.reset();
}
