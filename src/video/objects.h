// Objects: single characters placed freely on the screen, in four groups.
#pragma once

#include "platform/bitmap.h"
#include "video/eye.h"

#include <array>
#include <cstdint>

constexpr int object_count = 1024;
constexpr int last_object_group = 3;

// Screen position (0, 0) is this far into a group's bitmap, in x and in y.
constexpr int object_margin = 7;

struct object_attr {
    int32_t jx;
    int32_t jlon; // shown to the left eye
    int32_t jron; // shown to the right eye
    int32_t jp;   // parallax
    int32_t jy;
    int32_t hflip;
    int32_t vflip;
    uint16_t char_number;
    uint8_t palette;
};

using object_table = std::array<object_attr, object_count>;

void decode_object(int index, object_table& table);
object_table decode_all_objects();

void draw_object_group(const object_table& table, BITMAP* bitmap, int group, eye_view eye);
