#include "bus/hw_regs.h"

#include <array>

namespace {

struct register_rule {
    uint8_t* field;
    uint8_t start; // stored as it stands, so it may hold bits that no write can set
    uint8_t read_sets;
    bool writable;
    uint8_t write_sets;
    uint8_t write_keeps;
};

// clang-format off
constexpr std::array<register_rule, 11> rules{{
    //          field          start read  writable write write
    //                               sets           sets  keeps
    /* 0x00 */ {&hw_regs.CCR,  0x6D, 0x04, true,    0x69, 0xFD},
    /* 0x04 */ {&hw_regs.CCSR, 0xFF, 0x04, true,    0x60, 0xFA},
    /* 0x08 */ {&hw_regs.CDTR, 0x00, 0x00, true,    0x00, 0xFF},
    /* 0x0C */ {&hw_regs.CDRR, 0x00, 0x00, false,   0x00, 0x00},
    /* 0x10 */ {&hw_regs.SDLR, 0x00, 0x00, false,   0x00, 0x00},
    /* 0x14 */ {&hw_regs.SDHR, 0x00, 0x00, false,   0x00, 0x00},
    /* 0x18 */ {&hw_regs.TLR,  0xFF, 0x00, true,    0x00, 0xFF},
    /* 0x1C */ {&hw_regs.THR,  0xFF, 0x00, true,    0x00, 0xFF},
    /* 0x20 */ {&hw_regs.TCR,  0xE4, 0x04, true,    0xE0, 0xF9},
    /* 0x24 */ {&hw_regs.WCR,  0xFC, 0x00, true,    0xFC, 0xFF},
    /* 0x28 */ {&hw_regs.SCR,  0x4C, 0x04, true,    0x48, 0xFD},
}};
// clang-format on

constexpr uint32_t register_spacing = 4;
constexpr uint32_t block_size = 0x40; // the registers repeat through the whole window

const register_rule* rule_at(uint32_t address)
{
    const uint32_t index = address % block_size / register_spacing;
    return address % register_spacing == 0 && index < rules.size() ? &rules[index] : nullptr;
}

bool latches_pad(uint32_t control)
{
    if (control & pad_hardware_read)
        return (control & pad_abort) == 0;
    return (control & pad_software_latch) != 0;
}

void latch_pad()
{
    const int word = read_pad();
    hw_regs.SDLR = static_cast<uint8_t>(word);
    hw_regs.SDHR = static_cast<uint8_t>(word >> 8);
}

} // namespace

void reset_hw_regs()
{
    for (const register_rule& rule : rules)
        *rule.field = rule.start;
}

uint32_t hw_reg_read8(uint32_t address)
{
    const register_rule* rule = rule_at(address);
    return rule ? *rule->field | rule->read_sets : 0;
}

void hw_reg_write8(uint32_t address, uint32_t value)
{
    const register_rule* rule = rule_at(address);
    if (!rule || !rule->writable)
        return;
    *rule->field = static_cast<uint8_t>((value | rule->write_sets) & rule->write_keeps);
    if (rule->field == &hw_regs.SCR && latches_pad(value))
        latch_pad();
}
