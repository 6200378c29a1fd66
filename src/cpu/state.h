// The registers of the V810.
#pragma once

#include <array>
#include <cstdint>

// r0 is an ordinary register here: reset clears it, and nothing holds it at zero.
inline std::array<uint32_t, 32> cpu_regs{};
constexpr int high_word_reg = 30; // high word of a product, remainder of a division
constexpr int link_reg = 31;      // return address of jal

inline uint32_t cpu_pc = 0;

// Numbers 8 to 31 are plain storage.
inline std::array<uint32_t, 32> cpu_sysregs{};

enum system_register {
    EIPC,  // cpu_pc at the last interrupt
    EIPSW, // PSW at the last interrupt
    FEPC,  // reti takes this pair instead while NP is set
    FEPSW,
    ECR, // cause of the last interrupt
    PSW,
    PIR,
    TKCW,
};

namespace psw {
constexpr uint32_t Z = 1U << 0;   // zero
constexpr uint32_t S = 1U << 1;   // negative
constexpr uint32_t OV = 1U << 2;  // signed overflow
constexpr uint32_t CY = 1U << 3;  // carry or borrow
constexpr uint32_t ID = 1U << 12; // interrupts disabled
constexpr uint32_t EP = 1U << 14; // inside an interrupt
constexpr uint32_t NP = 1U << 15; // set by reset; steers reti, and masks only offered interrupts
constexpr int I_shift = 16;
constexpr uint32_t I = 0xFU << I_shift; // the lowest interrupt level that is accepted
} // namespace psw

// Leaves r1-r31, the saved pairs, memory and the devices as they are.
void cpu_reset();
