#include "cpu/state.h"

void cpu_reset()
{
    cpu_regs[0] = 0;
    cpu_pc = 0xFFFFFFF0; // 16 bytes before the end of the ROM
    cpu_sysregs[ECR] = 0x0000FFF0;
    cpu_sysregs[PSW] = psw::NP;
    cpu_sysregs[PIR] = 0x00008300;
    cpu_sysregs[TKCW] = 0x000000E0;
}
