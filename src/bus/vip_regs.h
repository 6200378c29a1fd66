// The control registers of the video chip (VIP). They are storage: writing them starts no drawing
// and no timing, and the renderer reads them when it draws.
#pragma once

#include <array>
#include <cstdint>

struct vip_registers {
    uint16_t INTPND; // interrupts pending
    uint16_t INTENB; // interrupts enabled
    uint16_t INTCLR; // never written: a write to its address clears bits of INTPND
    uint16_t DPSTTS; // display status
    uint16_t DPCTRL; // display control
    uint16_t BRTA;   // brightness
    uint16_t BRTB;
    uint16_t BRTC;
    uint16_t REST;
    uint16_t FRMCYC; // frame repeat
    uint16_t CTA;    // column table address
    uint16_t XPSTTS; // drawing status
    uint16_t XPCTRL; // drawing control
    uint16_t VER;    // version

    std::array<uint16_t, 4> SPT;  // SPT0-SPT3, the last object of each group
    std::array<uint16_t, 4> GPLT; // GPLT0-GPLT3, the BG palettes
    std::array<uint16_t, 4> JPLT; // JPLT0-JPLT3, the object palettes
    uint16_t BKCOL;               // background colour
};

inline vip_registers vip_regs{};

namespace vip_address {
// clang-format off
enum : uint32_t {
    INTPND = 0x5F800, INTENB = 0x5F802, INTCLR = 0x5F804,
    DPSTTS = 0x5F820, DPCTRL = 0x5F822,
    BRTA   = 0x5F824, BRTB   = 0x5F826, BRTC   = 0x5F828, REST  = 0x5F82A,
    FRMCYC = 0x5F82E, CTA    = 0x5F830,
    XPSTTS = 0x5F840, XPCTRL = 0x5F842, VER    = 0x5F844,
    SPT0   = 0x5F848, SPT1   = 0x5F84A, SPT2   = 0x5F84C, SPT3  = 0x5F84E,
    GPLT0  = 0x5F860, GPLT1  = 0x5F862, GPLT2  = 0x5F864, GPLT3 = 0x5F866,
    JPLT0  = 0x5F868, JPLT1  = 0x5F86A, JPLT2  = 0x5F86C, JPLT3 = 0x5F86E,
    BKCOL  = 0x5F870,
};
// clang-format on
} // namespace vip_address

// Only halfword accesses reach the registers. All others read all ones and write nothing.
uint32_t vip_reg_read8(uint32_t address);
void vip_reg_write8(uint32_t address, uint32_t value);
uint32_t vip_reg_read16(uint32_t address);
void vip_reg_write16(uint32_t address, uint32_t value);
uint32_t vip_reg_read32(uint32_t address);
void vip_reg_write32(uint32_t address, uint32_t value);
