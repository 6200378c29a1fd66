// The hardware control registers. Only their values are emulated: no link transfer takes place and
// the wait control changes no timing.
#pragma once

#include <cstdint>

struct hw_registers {
    uint8_t CCR;  // link port control
    uint8_t CCSR; // link port control and status
    uint8_t CDTR; // link transmit data
    uint8_t CDRR; // link receive data
    uint8_t SDLR; // game pad, low byte
    uint8_t SDHR; // game pad, high byte
    uint8_t TLR;  // timer counter, low byte
    uint8_t THR;  // timer counter, high byte
    uint8_t TCR;  // timer control
    uint8_t WCR;  // wait control
    uint8_t SCR;  // serial (game-pad) control
};

inline hw_registers hw_regs{};

// Bits of TCR.
constexpr uint8_t timer_enable = 0x01;
constexpr uint8_t timer_zero_status = 0x02;
constexpr uint8_t timer_interrupt_enable = 0x08;
constexpr uint8_t timer_fast = 0x10;

// Bits of SCR.
constexpr uint8_t pad_abort = 0x01;
constexpr uint8_t pad_hardware_read = 0x04;
constexpr uint8_t pad_software_latch = 0x20;
constexpr uint8_t pad_interrupt_inhibit = 0x80;

// The word of a pad with no button down: a standard pad always sets bit 1.
constexpr int idle_pad = 0x0002;

// Where a write to SCR latches the pad word from. Start-up plugs the keyboard in here.
inline int (*read_pad)() = [] { return idle_pad; };

void reset_hw_regs();

// Every register is one byte wide, and an access of any width reaches just that byte.
uint32_t hw_reg_read8(uint32_t address);
void hw_reg_write8(uint32_t address, uint32_t value);
inline constexpr auto& hw_reg_read16 = hw_reg_read8;
inline constexpr auto& hw_reg_write16 = hw_reg_write8;
inline constexpr auto& hw_reg_read32 = hw_reg_read8;
inline constexpr auto& hw_reg_write32 = hw_reg_write8;
