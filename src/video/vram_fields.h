// How the decoders read video memory: straight from its buffer, past the bus.
#pragma once

#include "bus/memory_map.h"

#include <cstdint>

// Halfword number `index` of the table or record at `address`.
inline uint16_t vram_word(uint32_t address, int index)
{
    return peek<uint16_t>(vram_region, address + 2 * index);
}

constexpr int32_t bit(uint16_t word, int number)
{
    return word >> number & 1;
}

template <typename Field = uint8_t>
constexpr Field bits(uint16_t word, int highest, int lowest)
{
    return static_cast<Field>(word >> lowest & ((2 << (highest - lowest)) - 1));
}
