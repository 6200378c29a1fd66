/*
 * Paints the demo's landscape, title and ghost, and encodes them as an image of video memory. Each
 * picture is a function from pixel coordinates to an ink. put_map samples a picture in 8x8
 * squares, and character_for gives each square a character number, shared across all pictures.
 * Everything is written through `put` into the one buffer `memory`, which paint_scene returns as a
 * copy.
 */
#include "scene.h"

#include "support/vram_records.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <string_view>

namespace {

// Pixel values. Dark is a dim grey in BG palette 0, and solid black in the others.
enum ink { none, dark, light, bright };

using picture = ink (*)(int x, int y);

// clang-format off
constexpr auto title_art = std::to_array<std::string_view>({
    "##                             ##        ",
    "##                                       ",
    "##  ##   ####   ## ###  ## ### ##  ##### ",
    "## ##   ##  ##  ####    ####   ##  ##  ##",
    "####    ##  ##  ##      ##     ##  ##  ##",
    "####    ##  ##  ##      ##     ##  ##  ##",
    "## ##   ##  ##  ##      ##     ##  ##  ##",
    "##  ##   ####   ##      ##     ##  ##  ##",
});

constexpr auto ghost_art = std::to_array<std::string_view>({
    "     ......     ",
    "   ..######..   ",
    "  .##########.  ",
    " .############. ",
    " .###..##..###. ",
    " .###..##..###. ",
    " .###..##..###. ",
    "..#++######++#..",
    "#.###.####.###.#",
    "######....######",
    ".#######++#####.",
    " .############. ",
    " .+##########+. ",
    " .++#++##++#++. ",
    " .++..++++..++. ",
    "  ..  ....  ..  ",
});
// clang-format on

ink from_art(std::span<const std::string_view> art, int scale, int x, int y)
{
    // Negative coordinates need their own test: division rounds towards zero, so x = -1 would
    // otherwise show column 0.
    if (x < 0 || y < 0 || y / scale >= std::ssize(art) || x / scale >= std::ssize(art[0]))
        return none;
    // A sign's place in the string is its ink: space is none, '.' dark, '+' light and '#' bright.
    // The art may hold no other sign.
    return static_cast<ink>(std::string_view(" .+#").find(art[y / scale][x / scale]));
}

int sine(int position, int period, int amplitude)
{
    return static_cast<int>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * position / period)));
}

int zigzag(int position, int period)
{
    // Falls from period / 2 to 0 at mid-period and climbs again: with period 32, positions 0, 16
    // and 31 give 16, 0 and 15. Positions must not be negative.
    return std::abs(position % period - period / 2);
}

ink sky(int x, int y)
{
    // A disc of radius 18 loses a disc of radius 16 set up and to the left, which leaves a
    // crescent.
    if (std::hypot(x - 350, y - 30) < 18)
        return std::hypot(x - 342, y - 25) < 16 ? none : bright; // the moon
    // A fixed hash scatters the stars, so the sky is the same in every build. Remainders 1 to 3 of
    // 997 become a star of that ink; 0 is already none.
    const int noise = (x * x * 31 + y * y * 57 + x * y * 13 + x * 101) % 997;
    return y > 170 || noise > 3 ? none : static_cast<ink>(noise);
}

ink mountains(int x, int y)
{
    // All three periods divide the map's 512 pixels, so the ridge joins up where the map wraps
    // round.
    const int ridge = 100 + zigzag(x + 40, 256) / 3 + zigzag(x, 128) / 2 + zigzag(x, 32) / 3;
    const int snow_line = 136 + zigzag(x, 16);
    return y < ridge || y >= 224 ? none : y < snow_line ? light : dark;
}

ink forest(int x, int y)
{
    const int ground = 204 + sine(x, 256, 6);
    // x / 32 numbers the trees, so all columns of one tree share a height. Tree 1 starts at 170 +
    // 7 + 2 = 179.
    const int treetop = 170 + sine(x / 32, 4, 7) + sine(x / 32, 16, 5);
    const int depth = y - treetop;
    // The half-width grows within each ten rows and then springs back, which makes the tiers of
    // branches: 5 at depth 9, 2 at depth 10, 7 at depth 19. Without the depth test, a tree would
    // start a few rows above its tip.
    const bool in_tree = depth >= 0 && zigzag(x, 32) <= depth / 5 + depth % 10 / 2;
    if (y < ground)
        return in_tree ? dark : none;
    return y < ground + 2 ? light : y < 224 ? dark : none;
}

ink title(int x, int y)
{
    constexpr int scale = 6;
    if (from_art(title_art, scale, x, y) != none)
        return bright;
    // The shadow is the same art moved 3 pixels right and down. It is tried second, so the letters
    // cover it.
    return from_art(title_art, scale, x - 3, y - 3) != none ? light : none;
}

ink ghost(int x, int y)
{
    return from_art(ghost_art, 2, x, y);
}

std::array<uint8_t, 0x40000> memory;

void put(uint32_t address, std::span<const uint8_t> data)
{
    std::ranges::copy(data, &memory.at(address));
}

// The number of the character that shows this 8x8 square of the picture. Equal squares share one.
int character_for(picture paint, int column, int row)
{
    using character = std::array<uint8_t, 16>;
    // The blank square is entered first, so empty parts of all pictures use character 0.
    static std::map<character, int> numbers{{character{}, 0}};
    character square{};
    for (int pixel = 0; pixel < 64; ++pixel) {
        const ink value = paint(column * 8 + pixel % 8, row * 8 + pixel / 8);
        // Two bits a pixel, with the leftmost in the lowest bits: pixel 5 goes to bits 2 and 3 of
        // byte 1.
        square[pixel / 4] |= static_cast<uint8_t>(value << pixel % 4 * 2);
    }
    // A new square takes the current size of the table as its number; a known one keeps its old
    // number, and writing it again changes nothing.
    const int number = numbers.try_emplace(square, std::ssize(numbers)).first->second;
    put(vram::char_address(number), square);
    return number;
}

void put_map(int map, picture paint, int palette)
{
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            const int cell = vram::palette(palette) | character_for(paint, column, row);
            put(vram::cell_address(map, column, row), v810::halfword(cell));
        }
    }
}

void put_world(layer n, const vram::world& world)
{
    put(vram::world_address(n), encode(world));
}

void put_ghost()
{
    for (int n = 0; n < ghost_tiles * ghost_tiles; ++n) {
        const int look = character_for(ghost, n % ghost_tiles, n / ghost_tiles);
        // No position is given here, because the program's interrupt handler stores one for every
        // object each frame.
        put(vram::object_address(n), encode(vram::object{.parallax = -3, .look = look}));
    }
}

// Two periods, so that the title finds offsets for all its lines wherever in the first it starts.
void put_wave()
{
    for (int line = 0; line < 2 * wave_period; ++line) {
        const int offset = sine(line, wave_period, 4);
        put(vram::param_address + 4 * line, vram::halfwords({offset, offset}));
    }
}

} // namespace

bytes paint_scene()
{
    using vram::both;
    put_map(0, sky, 0);
    put_map(1, mountains, 0);
    // Palette 1 makes dark solid black, so the trees stand as silhouettes before the grey
    // mountains.
    put_map(2, forest, 1);
    put_map(3, title, 1);
    put_ghost();
    put_wave();

    // The further a layer's map parallax lies below 0, the further away it looks.
    put_world(sky_world, {.head = both | 0, .mp = -5});
    put_world(mountain_world, {.head = both | 1, .mp = -3});
    put_world(forest_world, {.head = both | 2, .mp = -1});
    put_world(
        title_world,
        {.head = both | vram::hbias | 3, .gx = 62, .gp = -1, .gy = 44, .width = 256, .height = 56});
    put_world(ghost_world, {.head = both | vram::objects});
    put_world(end_of_worlds, {.head = vram::end});
    return {memory.begin(), memory.end()};
}
