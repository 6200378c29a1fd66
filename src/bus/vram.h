// What lies where in video memory, and which of the renderer's BG-map pictures are still current.
#pragma once

#include <array>
#include <cstdint>

constexpr uint32_t vram_size = 0x40000;

constexpr std::array<uint32_t, 4> char_segment_base{0x06000, 0x0E000, 0x16000, 0x1E000};
constexpr uint32_t char_segment_size = 0x2000;

constexpr uint32_t bgmap_base = 0x20000;
constexpr uint32_t bgmap_size = 0x2000;

// Map numbers go up to 15, but maps 14 and 15 lie over the two attribute tables.
constexpr int bgmap_count = 14;
constexpr uint32_t world_table_base = 0x3D800;
constexpr uint32_t object_table_base = 0x3E000;

// The renderer sets a map's flag when it has painted the map. The bus clears it on every write that
// could change that picture: to the map, to a character or to a BG palette.
inline std::array<bool, bgmap_count> bgmap_cache_valid{};

inline void invalidate_bgmap_cache()
{
    bgmap_cache_valid.fill(false);
}
