#include "bus/access.h"
#include "bus/vip_regs.h"
#include "bus/vram.h"
#include "support/machine.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Byte i holds i + 1.
bytes counting_image(size_t length)
{
    bytes image(length);
    std::iota(image.begin(), image.end(), uint8_t{1});
    return image;
}

TEST(rom, appears_at_both_ends_of_its_range_and_nowhere_between)
{
    const struct {
        const char* name;
        size_t length;
        uint32_t (*read)(uint32_t);
        uint32_t address, value;
    } cases[] = {
        // clang-format off
        {"little-endian",               32, mem_read32, 0x07000000, 0x04030201},
        {"halfwords align down",        32, mem_read16, 0x07000001, 0x0201},
        {"words align down",            32, mem_read32, 0x07000007, 0x08070605},
        {"27 address bits",             32, mem_read8,  0x0F000000, 1},
        {"the reset address",           32, mem_read8,  0xFFFFFFF0, 17},
        {"start of the top window",     32, mem_read8,  0x07FFFFE0, 1},
        {"no repeat behind the image",  32, mem_read8,  0x07000020, 0},
        {"no repeat below the top",     32, mem_read8,  0x07FFFFDF, 0},
        {"a word over the image's end",  5, mem_read32, 0x07000004, 5},
        {"odd length, top window",       5, mem_read32, 0x07FFFFFC, 0x05040302},
        {"too short to reach reset",     5, mem_read16, 0xFFFFFFF0, 0},
        {"empty, low window",            0, mem_read32, 0x07000000, 0},
        {"empty, top window",            0, mem_read32, 0x07FFFFFC, 0},
        {"a large image hides RAM", 0x2000000, mem_read8, 0x06000001, 2},
        // clang-format on
    };
    for (const auto& c : cases) {
        power_on(counting_image(c.length));
        mem_write32(c.address, 0xEEEEEEEE);
        EXPECT_EQ(c.read(c.address), c.value) << c.name;
    }
}

TEST(ram, keeps_what_is_written_within_its_bounds)
{
    const struct {
        const char* name;
        uint32_t written_at, read_at;
        bool reads_back;
    } cases[] = {
        // clang-format off
        {"end of video memory",     0x0003FFFC, 0x0003FFFC, true},
        {"below the mirror",        0x00077FFC, 0x00077FFC, false},
        {"mirror of segment 0",     0x00078000, 0x00006000, true},
        {"mirror of segment 1",     0x0007A010, 0x0000E010, true},
        {"segment 2 in the mirror", 0x00017FFC, 0x0007DFFC, true},
        {"segment 3 in the mirror", 0x0001FFFC, 0x0007FFFC, true},
        {"above the mirror",        0x00080000, 0x00080000, false},
        {"end of sound memory",     0x010005FC, 0x010005FC, true},
        {"behind sound memory",     0x01000600, 0x01000600, false},
        {"work RAM repeats",        0x05010004, 0x05FF0004, true},
        {"a write aligns down",     0xFD000003, 0x05000000, true},
        {"end of cartridge RAM",    0x06007FFC, 0x06007FFC, true},
        {"no repeat behind it",     0x06000000, 0x06008000, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        power_on();
        mem_write32(c.written_at, 0x12345678);
        EXPECT_EQ(mem_read32(c.read_at), c.reads_back ? 0x12345678U : 0) << c.name;
    }
}

TEST(bgmap_flags, fall_with_every_write_that_can_change_a_picture)
{
    constexpr unsigned all = 0x3FFF;
    const struct {
        const char* name;
        uint32_t address, value;
        unsigned cleared;
    } cases[] = {
        // clang-format off
        {"first cell of map 0",        0x20000, 1, 1 << 0},
        {"last cell of map 0",         0x21FFE, 1, 1 << 0},
        {"last cell of map 13",        0x3BFFE, 1, 1 << 13},
        {"behind the maps",            0x3C000, 1, 0},
        {"just below a segment",       0x05FFE, 1, 0},
        {"first character",            0x06000, 1, all},
        {"just behind a segment",      0x08000, 1, 0},
        {"last character",             0x1FFFE, 1, all},
        {"through the mirror",         0x7C000, 1, all},
        {"GPLT0 changes",   vip_address::GPLT0, 1, all},
        {"GPLT3 changes",   vip_address::GPLT3, 1, all},
        {"BKCOL changes",   vip_address::BKCOL, 1, all},
        {"GPLT0 stays",     vip_address::GPLT0, 0, 0},
        {"object palette",  vip_address::JPLT0, 1, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        power_on();
        bgmap_cache_valid.fill(true);
        mem_write16(c.address, c.value);
        unsigned cleared = 0;
        for (int map = 0; map < bgmap_count; ++map)
            cleared |= bgmap_cache_valid[map] ? 0 : 1 << map;
        EXPECT_EQ(cleared, c.cleared) << c.name;
    }
}

} // namespace
