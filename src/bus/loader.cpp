/*
 * Reads a cartridge image and lays out the console's address space around it. load_rom fills
 * `rom`, then build_memory_map points the region records at that buffer and at the static arrays
 * for the console's own memories. The records hold bare pointers into storage owned here, so
 * whenever `rom` is replaced the map must be built again.
 */
#include "bus/loader.h"

#include "bus/access.h"
#include "bus/hw_regs.h"
#include "bus/memory_map.h"
#include "bus/vip_regs.h"
#include "bus/vram.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace {

// A word read may begin at the image's last byte; the bytes behind it read 0.
constexpr size_t rom_padding = sizeof(uint32_t) - 1;

constexpr uint16_t display_status_at_start = 0x0040;

std::unique_ptr<uint8_t[]> rom;
std::array<uint8_t, vram_size> vram;
std::array<uint8_t, 0x600> vsu;
std::array<uint8_t, 0x10000> wram;
std::array<uint8_t, 0x8000> sram;

std::optional<uint32_t> measure(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long length = std::ftell(file);
    // The limit makes the cast below lossless. The seek back to the start comes last, because
    // read_whole reads from wherever the file stands.
    if (length < 0 || length > long{address_space_size} || std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;
    return static_cast<uint32_t>(length);
}

bool read_whole(std::FILE* file, uint32_t length)
{
    // A failed allocation gives null and so takes the same way out as a failed read. The braces
    // zero the padding.
    rom.reset(new (std::nothrow) uint8_t[length + rom_padding]{});
    // The file must also end where it was measured to: directories and devices may measure 0.
    return rom && std::fread(rom.get(), 1, length, file) == length && std::fgetc(file) == EOF &&
           !std::ferror(file);
}

// Fills `rom` and returns the image's length.
std::optional<uint32_t> read_image(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return std::nullopt;
    const std::optional<uint32_t> length = measure(file);
    // Nothing returns between here and fclose, so the file is closed on failure as well.
    const bool complete = length && read_whole(file, *length);
    std::fclose(file);
    return complete ? length : std::nullopt;
}

mem_region blank_region(uint32_t low, std::span<uint8_t> memory)
{
    std::ranges::fill(memory, 0);
    // Bounds are inclusive, hence the -1: the 0x600 bytes at 0x01000000 end at 0x010005FF.
    return {low, low + static_cast<uint32_t>(memory.size()) - 1, memory.data()};
}

void build_memory_map(uint32_t rom_length)
{
    // clang-format off
    rom_region     = {rom_base, rom_base + rom_length - 1, rom.get()};
    // A 1 MiB image starts at 0x07F00000 here, which puts its last 16 bytes at 0x07FFFFF0, where
    // the processor starts after a reset. An empty image leaves `high` below `low` in both ROM
    // records, so they contain no address.
    rom_top_region = {address_space_size - rom_length, address_space_size - 1, rom.get()};
    vram_region    = blank_region(0x00000000, vram);
    vip_io_region  = {0x00040000, 0x0005FFFF, vip_reg_read8,  vip_reg_write8,
                                              vip_reg_read16, vip_reg_write16,
                                              vip_reg_read32, vip_reg_write32};
    vsu_region     = blank_region(0x01000000, vsu);
    wram_region    = blank_region(0x05000000, wram);
    sram_region    = blank_region(0x06000000, sram);
    hw_io_region   = {0x02000000, 0x02FFFFFF, hw_reg_read8,   hw_reg_write8,
                                              hw_reg_read16,  hw_reg_write16,
                                              hw_reg_read32,  hw_reg_write32};
    // clang-format on
}

} // namespace

int load_rom(const char* path)
{
    const std::optional<uint32_t> length = read_image(path);
    if (!length) {
        std::printf("error opening %s \n", path);
        std::exit(EXIT_FAILURE);
    }
    build_memory_map(*length);
    // This store travels over the bus, so it must follow build_memory_map, which installs the
    // register handlers.
    mem_write16(vip_address::DPSTTS, display_status_at_start);
    reset_hw_regs();
    return 1;
}
