// The regions of the console's address space. load_rom fills the records, and they never change
// afterwards.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// The console decodes 27 address bits.
constexpr uint32_t address_space_size = 0x08000000;

constexpr uint32_t rom_base = 0x07000000;

// A region backed by host memory. Both bounds are inclusive.
struct mem_region {
    uint32_t low;
    uint32_t high;
    uint8_t* buffer;
};

// A window of device registers. Handlers get the whole address, not an offset into the window.
struct io_region {
    uint32_t low;
    uint32_t high;
    uint32_t (*read8)(uint32_t address);
    void (*write8)(uint32_t address, uint32_t value);
    uint32_t (*read16)(uint32_t address);
    void (*write16)(uint32_t address, uint32_t value);
    uint32_t (*read32)(uint32_t address);
    void (*write32)(uint32_t address, uint32_t value);
};

inline mem_region rom_region;     // the cartridge, from rom_base upward
inline mem_region rom_top_region; // the same bytes, ending at the top of the address space
inline mem_region vram_region;    // video memory
inline io_region vip_io_region;   // the video chip's registers
inline mem_region vsu_region;     // sound-unit memory
inline mem_region wram_region;    // work RAM
inline mem_region sram_region;    // cartridge RAM
inline io_region hw_io_region;    // link port, game pad and timer

template <typename Region>
bool contains(const Region& region, uint32_t address)
{
    return region.low <= address && address <= region.high;
}

static_assert(std::endian::native == std::endian::little,
              "peek and poke rely on the host sharing the console's byte order");

// peek and poke reach a region's bytes directly: no decoding, no side effect, no bounds test.
template <typename Unit>
Unit peek(const mem_region& region, uint32_t address)
{
    Unit value;
    std::memcpy(&value, &region.buffer[address - region.low], sizeof value);
    return value;
}

template <typename Unit>
void poke(const mem_region& region, uint32_t address, Unit value)
{
    std::memcpy(&region.buffer[address - region.low], &value, sizeof value);
}
