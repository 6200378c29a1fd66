// Reads and writes of the emulated address space. None can fail: a misaligned address is aligned
// down, an unmapped one reads 0, and a write to it or to the ROM is dropped.
#pragma once

#include "bus/memory_map.h"

#include <cstdint>

namespace bus_detail {

template <typename Unit>
constexpr uint32_t reduce_and_align(uint32_t address)
{
    return address & (address_space_size - uint32_t{sizeof(Unit)});
}

template <typename Unit>
Unit read_outside_rom(uint32_t address);

// The two ROM tests stand in the header so that the run loop's fetch makes no call.
template <typename Unit>
inline Unit read(uint32_t address)
{
    address = reduce_and_align<Unit>(address);
    if (contains(rom_region, address))
        return peek<Unit>(rom_region, address);
    if (contains(rom_top_region, address))
        return peek<Unit>(rom_top_region, address);
    return read_outside_rom<Unit>(address);
}

} // namespace bus_detail

// Reads are zero-extended; writes take the low bits of the value.
inline uint32_t mem_read8(uint32_t address)
{
    return bus_detail::read<uint8_t>(address);
}

inline uint32_t mem_read16(uint32_t address)
{
    return bus_detail::read<uint16_t>(address);
}

inline uint32_t mem_read32(uint32_t address)
{
    return bus_detail::read<uint32_t>(address);
}

void mem_write8(uint32_t address, uint32_t value);
void mem_write16(uint32_t address, uint32_t value);
void mem_write32(uint32_t address, uint32_t value);

// The console has no separate port space: in and out reach the same memory.
inline constexpr auto& port_in8 = mem_read8;
inline constexpr auto& port_in16 = mem_read16;
inline constexpr auto& port_in32 = mem_read32;
inline constexpr auto& port_out8 = mem_write8;
inline constexpr auto& port_out16 = mem_write16;
inline constexpr auto& port_out32 = mem_write32;
