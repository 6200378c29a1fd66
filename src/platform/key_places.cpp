#include "platform/key_places.h"

#include <allegro.h>
#include <xalleg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// X numbers the keys of a PC keyboard by their places, each row from left to right.
struct key_row {
    int first_keycode;
    std::array<int, 10> scancodes;
};

// clang-format off
constexpr auto us_rows = std::to_array<key_row>({
    {10, {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8,     KEY_9,    KEY_0}},
    {24, {KEY_Q, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I,     KEY_O,    KEY_P}},
    {38, {KEY_A, KEY_S, KEY_D, KEY_F, KEY_G, KEY_H, KEY_J, KEY_K,     KEY_L,    KEY_COLON}},
    {52, {KEY_Z, KEY_X, KEY_C, KEY_V, KEY_B, KEY_N, KEY_M, KEY_COMMA, KEY_STOP, KEY_SLASH}},
});
// clang-format on

bool has_a_place(int scancode)
{
    return std::ranges::any_of(us_rows, [scancode](const key_row& row) {
        return std::ranges::count(row.scancodes, scancode) != 0;
    });
}

// The library picks a scancode for each key from the layout's symbols, and deals those left over to
// the keys whose symbols it does not know. Then it asks its setting "keycodeN" for a better choice;
// and it does all this again whenever the layout changes.
int choose_scancode(const char* setting, int no_change)
{
    const int keycode = std::atoi(setting + std::strlen("keycode"));
    for (const key_row& row : us_rows) {
        const int place = keycode - row.first_keycode;
        if (0 <= place && place < std::ssize(row.scancodes))
            return row.scancodes[place];
    }
    // No other key may pass for one of those. Escape and the modifiers stay with the layout.
    return has_a_place(_xwin.keycode_to_scancode[keycode]) ? KEY_UNKNOWN1 : no_change;
}

} // namespace

void bind_keys_to_places()
{
    hook_config_section("xkeymap", choose_scancode, nullptr, nullptr);
}
