/*
 * Answers the bus for the video chip's registers, whose values live in `vip_regs`. register_at
 * turns an address into a field, and the halfword read and write add the side effects: status bits
 * that change when looked at, interrupts that are acknowledged, and cached maps that go stale with
 * their colours. Byte and word accesses reach no register.
 */
#include "bus/vip_regs.h"

#include "bus/vram.h"

using namespace vip_address;

namespace {

// The chip draws nothing here, so its status registers answer such that a program polling them
// gets on: the display is always ready, and the two busy bits flip on every look.
constexpr uint16_t drawing_busy_bits = 0x000C;
constexpr uint16_t drawing_status_after_control_read = 0xFFF0;

uint16_t* register_at(uint32_t address)
{
    // clang-format off
    switch (address) {
    case INTPND: return &vip_regs.INTPND;
    case INTENB: return &vip_regs.INTENB;
    case INTCLR: return &vip_regs.INTCLR;
    case DPSTTS: return &vip_regs.DPSTTS;
    case DPCTRL: return &vip_regs.DPCTRL;
    case BRTA:   return &vip_regs.BRTA;
    case BRTB:   return &vip_regs.BRTB;
    case BRTC:   return &vip_regs.BRTC;
    case REST:   return &vip_regs.REST;
    case FRMCYC: return &vip_regs.FRMCYC;
    case CTA:    return &vip_regs.CTA;
    case XPSTTS: return &vip_regs.XPSTTS;
    case XPCTRL: return &vip_regs.XPCTRL;
    case VER:    return &vip_regs.VER;
    // The four registers lie two bytes apart, so SPT0 + 4 gives entry 2.
    case SPT0:  case SPT1:  case SPT2:  case SPT3:  return &vip_regs.SPT[(address - SPT0) / 2];
    case GPLT0: case GPLT1: case GPLT2: case GPLT3: return &vip_regs.GPLT[(address - GPLT0) / 2];
    case JPLT0: case JPLT1: case JPLT2: case JPLT3: return &vip_regs.JPLT[(address - JPLT0) / 2];
    case BKCOL:  return &vip_regs.BKCOL;
    default:     return nullptr;
    }
    // clang-format on
}

bool colours_bgmaps(uint32_t address)
{
    // Object palettes and brightness are left out, so a fade does not force the maps to be drawn
    // again.
    return (GPLT0 <= address && address <= GPLT3) || address == BKCOL;
}

} // namespace

uint32_t vip_reg_read16(uint32_t address)
{
    const uint16_t* field = register_at(address);
    if (!field || address == DPSTTS)
        return UINT16_MAX;
    // The flip comes before the return, so a loop waiting for either state of a busy bit ends by
    // its second look.
    if (address == XPSTTS)
        vip_regs.XPSTTS ^= drawing_busy_bits;
    if (address == XPCTRL)
        vip_regs.XPSTTS = drawing_status_after_control_read;
    return *field;
}

void vip_reg_write16(uint32_t address, uint32_t value)
{
    const auto halfword = static_cast<uint16_t>(value);
    if (address == INTCLR) {
        // Each 1 written clears that pending bit: 0x4008 pending and 0x0008 written leaves 0x4000.
        vip_regs.INTPND &= static_cast<uint16_t>(~halfword);
    } else if (uint16_t* field = register_at(address)) {
        // The old value must be compared before it is overwritten. Storing the same colour again
        // keeps the cache.
        if (colours_bgmaps(address) && *field != halfword)
            invalidate_bgmap_cache();
        *field = halfword;
    }
}

uint32_t vip_reg_read8(uint32_t)
{
    return UINT8_MAX;
}

uint32_t vip_reg_read32(uint32_t)
{
    return UINT32_MAX;
}

void vip_reg_write8(uint32_t, uint32_t) {}

// A word store is not split into two halfword ones, so it changes neither register and leaves the
// cache valid.
void vip_reg_write32(uint32_t, uint32_t) {}
