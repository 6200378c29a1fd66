/*
 * Prints registers and memory for the debugger and copies whole memory regions to files. Memory is
 * read through the bus functions, by halfwords for the dump and byte by byte for the files. Output
 * lines start with a newline instead of ending in one.
 */
#include "debugger/dumps.h"

#include "bus/access.h"
#include "bus/memory_map.h"
#include "cpu/state.h"

#include <array>
#include <cstdio>

namespace {

void print_four_halfwords(uint32_t address)
{
    // Unlike a call's arguments, a braced list is evaluated in order; these reads can change state.
    const std::array halfwords{mem_read16(address), mem_read16(address + 2),
                               mem_read16(address + 4), mem_read16(address + 6)};
    std::printf("  %04x %04x %04x%04x", halfwords[0], halfwords[1], halfwords[2], halfwords[3]);
}

void write_memory_file(const char* name, const mem_region& region)
{
    std::FILE* file = std::fopen(name, "wb");
    if (!file) {
        std::printf("\nError opening %s", name);
        return;
    }
    // region.high is the last address, not one past it. It must be below 0xFFFFFFFF, or the loop
    // would not end.
    for (uint32_t address = region.low; address <= region.high; ++address)
        std::fputc(static_cast<int>(mem_read8(address)), file);
    // Read before fclose, after which the stream may not be used; fclose can itself fail when it
    // flushes the last bytes.
    const bool write_failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || write_failed)
        std::printf("\nError writing %s", name);
}

} // namespace

void cpu_dump_registers()
{
    // Four registers go in a row, so their count must stay a multiple of four.
    for (int r = 0; r < std::ssize(cpu_regs); r += 4)
        std::printf("\n$%02d %08x, $%02d %08x, $%02d %08x, $%02d %08x", r, cpu_regs[r], r + 1,
                    cpu_regs[r + 1], r + 2, cpu_regs[r + 2], r + 3, cpu_regs[r + 3]);
    std::printf("\n$PSW %08x", cpu_sysregs[PSW]);
}

void cpu_dump_memory(uint32_t address, int lines)
{
    for (; lines > 0; --lines, address += bytes_per_dump_line) {
        std::printf("\n%08x", address);
        print_four_halfwords(address);
        print_four_halfwords(address + bytes_per_dump_line / 2);
    }
}

void write_memory_files()
{
    std::printf("\nWriting memory to file...");
    write_memory_file("ram_01.bin", vram_region);
    write_memory_file("ram_02.bin", vsu_region);
    write_memory_file("ram_03.bin", wram_region);
    write_memory_file("ram_04.bin", sram_region);
}
