// Loads, stores and port transfers. Loads extend the sign and port input does not; the bus aligns
// the address.
#include "bus/access.h"
#include "cpu/handlers.h"
#include "cpu/sign_extend.h"
#include "cpu/state.h"

namespace {

// The displacement reaches from -32768 to 32767 and the sum wraps at 32 bits: a base of 0 with
// 0xFFFC gives 0xFFFFFFFC.
uint32_t effective_address(int32_t disp16, int32_t reg1)
{
    return cpu_regs[reg1] + sign_extend_16(disp16);
}

} // namespace

void op_ld_b(int32_t disp16, int32_t reg1, int32_t reg2)
{
    // The narrow cast makes bit 7 the sign and the widening copies it upward, so 0x80 is stored as
    // 0xFFFFFF80. The address is formed before the register is written, so reg1 and reg2 may be
    // the same.
    cpu_regs[reg2] = int32_t{static_cast<int8_t>(mem_read8(effective_address(disp16, reg1)))};
}

void op_ld_h(int32_t disp16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = int32_t{static_cast<int16_t>(mem_read16(effective_address(disp16, reg1)))};
}

void op_ld_w(int32_t disp16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = mem_read32(effective_address(disp16, reg1));
}

void op_in_b(int32_t disp16, int32_t reg1, int32_t reg2)
{
    // The value is stored just as the bus returns it, without the cast that op_ld_b uses.
    cpu_regs[reg2] = port_in8(effective_address(disp16, reg1));
}

void op_in_h(int32_t disp16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = port_in16(effective_address(disp16, reg1));
}

void op_in_w(int32_t disp16, int32_t reg1, int32_t reg2)
{
    cpu_regs[reg2] = port_in32(effective_address(disp16, reg1));
}

// Stores receive the source register first, whereas loads receive the displacement first; swapping
// the parameters would still compile.
void op_st_b(int32_t reg2, int32_t disp16, int32_t reg1)
{
    // The whole register is handed over; nothing is cut to a byte here.
    mem_write8(effective_address(disp16, reg1), cpu_regs[reg2]);
}

void op_st_h(int32_t reg2, int32_t disp16, int32_t reg1)
{
    mem_write16(effective_address(disp16, reg1), cpu_regs[reg2]);
}

void op_st_w(int32_t reg2, int32_t disp16, int32_t reg1)
{
    mem_write32(effective_address(disp16, reg1), cpu_regs[reg2]);
}

void op_out_b(int32_t reg2, int32_t disp16, int32_t reg1)
{
    port_out8(effective_address(disp16, reg1), cpu_regs[reg2]);
}

void op_out_h(int32_t reg2, int32_t disp16, int32_t reg1)
{
    port_out16(effective_address(disp16, reg1), cpu_regs[reg2]);
}

void op_out_w(int32_t reg2, int32_t disp16, int32_t reg1)
{
    port_out32(effective_address(disp16, reg1), cpu_regs[reg2]);
}
