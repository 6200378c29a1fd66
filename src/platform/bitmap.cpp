/*
 * Creates, frees and saves the graphics library's bitmaps; bitmap_handle calls the deleter, so a
 * bitmap made here is destroyed with its owner.
 */
#include "platform/bitmap.h"

#include <array>
#include <cerrno>
#include <cstdio>

void bitmap_deleter::operator()(BITMAP* bitmap) const
{
    destroy_bitmap(bitmap);
}

bitmap_handle create_blank_bitmap(int width, int height)
{
    bitmap_handle bitmap{create_bitmap(width, height)};
    // create_bitmap leaves the pixels undefined.
    if (bitmap)
        clear(bitmap.get());
    return bitmap;
}

void save_picture(BITMAP* picture, const char* name_format, int number)
{
    // A name of more than 31 characters is cut off.
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), name_format, number);
    PALETTE palette;
    get_palette(palette);

    // When only the file's last block fails, save_bmp claims success and errno alone tells.
    errno = 0;
    if (save_bmp(name.data(), picture, palette) != 0 || errno != 0) {
        std::printf("\nError writing %s", name.data());
        std::fflush(stdout);
    }
}
