#include "video/keypad.h"

#include "bus/hw_regs.h"

#include <allegro.h>

#include <array>

namespace {

struct button {
    int mask;
    int scancode;
};

// clang-format off
constexpr auto buttons = std::to_array<button>({
    {0x0001, KEY_W},     // low battery
    {0x0004, KEY_M},     // A
    {0x0008, KEY_N},     // B
    {0x0010, KEY_H},     // R trigger
    {0x0020, KEY_G},     // L trigger
    {0x0040, KEY_I},     // right pad, up
    {0x0080, KEY_L},     // right pad, right
    {0x0100, KEY_F},     // left pad, right
    {0x0200, KEY_S},     // left pad, left
    {0x0400, KEY_C},     // left pad, down
    {0x0800, KEY_E},     // left pad, up
    {0x1000, KEY_B},     // Start
    {0x2000, KEY_V},     // Select
    {0x4000, KEY_J},     // right pad, left
    {0x8000, KEY_COMMA}, // right pad, down
});
// clang-format on

} // namespace

int read_keypad()
{
    for (int scancode = KEY_0; scancode <= KEY_9; ++scancode) {
        if (key[scancode])
            frame_skip = scancode - KEY_0;
    }

    int word = idle_pad;
    for (const button& button : buttons) {
        if (key[button.scancode])
            word |= button.mask;
    }
    return word;
}
