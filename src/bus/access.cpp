/*
 * Routes each load and store of the emulated program to the memory or registers behind its
 * address. Reads arrive from the header's `read`, already aligned and found to lie outside the
 * ROM, while writes are aligned here in `write`. Both then try the regions in the same order. A
 * store to video memory, direct or through the character mirror, also marks cached BG maps as
 * stale, so such stores must go through write_vram.
 */
#include "bus/access.h"

#include "bus/vram.h"

#include <algorithm>

namespace {

// Work RAM ignores address bits 23-16, so it repeats through its 16 MiB.
constexpr uint32_t wram_mask = 0x0700FFFF;

// The mirror shows the four character segments of video memory end to end.
constexpr struct {
    uint32_t low = 0x78000;
    uint32_t high = 0x7FFFF;
} char_mirror;

uint32_t behind_char_mirror(uint32_t address)
{
    // Address 0x7A010 has offset 0x2010. With four segments in the window's 0x8000 bytes, that is
    // byte 0x10 of segment 1.
    const uint32_t offset = address - char_mirror.low;
    return char_segment_base[offset / char_segment_size] + offset % char_segment_size;
}

bool in_char_segment(uint32_t address)
{
    return std::ranges::any_of(char_segment_base, [address](uint32_t base) {
        return base <= address && address < base + char_segment_size;
    });
}

bool in_bgmap(uint32_t address)
{
    return bgmap_base <= address && address < bgmap_base + bgmap_count * bgmap_size;
}

template <typename Unit>
void write_vram(uint32_t address, Unit value)
{
    // A map cell belongs to one map, so only that map goes stale. A character may appear in any
    // map, so changing one drops them all. Other video memory leaves the cache alone.
    poke(vram_region, address, value);
    if (in_bgmap(address))
        bgmap_cache_valid[(address - bgmap_base) / bgmap_size] = false;
    else if (in_char_segment(address))
        invalidate_bgmap_cache();
}

template <typename Unit>
Unit read_register(const io_region& window, uint32_t address)
{
    const auto handler = sizeof(Unit) == 1   ? window.read8
                         : sizeof(Unit) == 2 ? window.read16
                                             : window.read32;
    // Handlers of every width return 32 bits; the cast cuts the answer to the width asked for.
    return static_cast<Unit>(handler(address));
}

template <typename Unit>
void write_register(const io_region& window, uint32_t address, Unit value)
{
    const auto handler = sizeof(Unit) == 1   ? window.write8
                         : sizeof(Unit) == 2 ? window.write16
                                             : window.write32;
    handler(address, value);
}

template <typename Unit>
void write(uint32_t address, Unit value)
{
    // A halfword store to 0x0D000003 becomes one to 0x05000002. Alignment also keeps a wide store
    // from running over a region's end, since `contains` tests only its first byte.
    address = bus_detail::reduce_and_align<Unit>(address);
    if (contains(vram_region, address))
        write_vram(address, value);
    else if (contains(vip_io_region, address))
        write_register(vip_io_region, address, value);
    else if (contains(char_mirror, address))
        write_vram(behind_char_mirror(address), value);
    else if (contains(vsu_region, address))
        poke(vsu_region, address, value);
    else if (contains(wram_region, address & wram_mask))
        poke(wram_region, address & wram_mask, value);
    else if (contains(sram_region, address))
        poke(sram_region, address, value);
    else if (contains(hw_io_region, address))
        write_register(hw_io_region, address, value);
}

} // namespace

template <typename Unit>
Unit bus_detail::read_outside_rom(uint32_t address)
{
    if (contains(vram_region, address))
        return peek<Unit>(vram_region, address);
    if (contains(vip_io_region, address))
        return read_register<Unit>(vip_io_region, address);
    if (contains(char_mirror, address))
        return peek<Unit>(vram_region, behind_char_mirror(address));
    if (contains(vsu_region, address))
        return peek<Unit>(vsu_region, address);
    // The mask is applied for this test alone, since it would fold addresses of other regions too:
    // 0x0512ABCD becomes 0x0500ABCD.
    if (contains(wram_region, address & wram_mask))
        return peek<Unit>(wram_region, address & wram_mask);
    if (contains(sram_region, address))
        return peek<Unit>(sram_region, address);
    if (contains(hw_io_region, address))
        return read_register<Unit>(hw_io_region, address);
    return 0;
}

// The header's `read` calls this template from other source files, which cannot see its body.
// Without these three instantiations they would not link.
template uint8_t bus_detail::read_outside_rom(uint32_t);
template uint16_t bus_detail::read_outside_rom(uint32_t);
template uint32_t bus_detail::read_outside_rom(uint32_t);

void mem_write8(uint32_t address, uint32_t value)
{
    // The cast picks the template's Unit, and with it the alignment and the handler.
    write(address, static_cast<uint8_t>(value));
}

void mem_write16(uint32_t address, uint32_t value)
{
    write(address, static_cast<uint16_t>(value));
}

void mem_write32(uint32_t address, uint32_t value)
{
    write(address, value);
}
