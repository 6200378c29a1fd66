// Registers and memory on standard output, and the memories as files.
#pragma once

#include <cstdint>

constexpr uint32_t bytes_per_dump_line = 16;

void cpu_dump_registers();

// Reads halfwords as the processor would, so dumping the VIP's registers has their side effects.
void cpu_dump_memory(uint32_t address, int lines);

// Writes the four writable memories to ram_01.bin ... ram_04.bin, and reports each that fails.
void write_memory_files();
