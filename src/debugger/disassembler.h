#pragma once

#include <cstdint>

// Lists `count` instructions on standard output and returns the address behind the last.
// It reads single bytes, which no register answers with a side effect.
uint32_t cpu_disassemble(uint32_t address, int count);
