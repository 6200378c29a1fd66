/*
 * Runs the processor one instruction at a time: tick the timer if it is enabled, fetch two
 * halfwords, pick the table row, and call its handler with the operands that the row's format
 * prescribes. Handlers and interrupts communicate with the loop through cpu_pc and PSW alone, so
 * whatever they leave in cpu_pc is fetched next. An accepted interrupt saves both and redirects
 * cpu_pc at once, which is why it must be raised between instructions, as the timer does.
 */
#include "cpu/run.h"

#include "bus/access.h"
#include "bus/hw_regs.h"
#include "bus/vip_regs.h"
#include "cpu/decode.h"
#include "cpu/flags.h"
#include "cpu/state.h"
#include "platform/log.h"

#include <algorithm>

namespace {

constexpr int32_t highest_level = 15;
constexpr uint32_t first_vector = 0xFFFFFE00;
constexpr uint32_t vector_size = 16;

constexpr int fast_timer_step = 5;

bool accepts(int32_t level)
{
    const uint32_t status = cpu_sysregs[PSW];
    const auto lowest_level = static_cast<int32_t>((status & psw::I) >> psw::I_shift);
    return (status & (psw::EP | psw::ID)) == 0 && lowest_level <= level && level <= highest_level;
}

// The counter is never reloaded: past zero it wraps, and reports zero once more.
void tick_timer()
{
    const int step = hw_regs.TCR & timer_fast ? fast_timer_step : 1;
    // The difference may go below zero, and the two casts then wrap it to 16 bits: 3 - 5 is -2,
    // stored as 0xFFFE.
    const int counter = (hw_regs.THR << 8 | hw_regs.TLR) - step;
    hw_regs.TLR = static_cast<uint8_t>(counter);
    hw_regs.THR = static_cast<uint8_t>(counter >> 8);
    // Fewer than `step` counts left is taken as zero, because steps of 5 can miss it exactly: 8
    // goes to 3 and reports.
    if (counter < step) {
        hw_regs.TCR |= timer_zero_status;
        if (hw_regs.TCR & timer_interrupt_enable)
            cpu_interrupt(timer_interrupt);
    }
}

// Both halfwords are read whatever the instruction's length.
instruction fetch()
{
    return {static_cast<uint16_t>(mem_read16(cpu_pc)),
            static_cast<uint16_t>(mem_read16(cpu_pc + 2))};
}

void step_over(const opcode_entry& row)
{
    cpu_pc += length_of(row.format);
}

// Stepping comes first so that a handler which sets cpu_pc, such as op_jmp or op_reti, has the
// last word.
void step_and_call(const opcode_entry& row, int32_t first, int32_t second, int32_t third)
{
    step_over(row);
    row.handler(first, second, third);
}

void execute_bitstring(const opcode_entry& row, int32_t reg2, int32_t sub_op)
{
    // The field goes up to 31 but the table has 16 rows, so this check guards both the handler's
    // lookup and the one in the log line.
    if (sub_op >= sub_op_count)
        return step_over(row);
    step_and_call(row, reg2, sub_op, 0);
    // cpu_pc has already moved, so the address printed is that of the following instruction.
    std::fprintf(err_log, "\n%08x\t%s, $%d", cpu_pc, bitstring_op_table[sub_op].name, reg2);
}

void execute_float(const opcode_entry& row, int32_t reg2, int32_t reg1, int32_t sub_op)
{
    if (sub_op >= sub_op_count)
        return step_over(row);
    step_and_call(row, reg2, reg1, sub_op);
}

void execute(instruction i)
{
    const opcode_entry& row = row_of(i);
    // clang-format off
    switch (row.format) {
    case fmt_reg:       return step_and_call(row, reg1_of(i),   reg2_of(i),   0);
    case fmt_imm5:      return step_and_call(row, imm5_of(i),   reg2_of(i),   0);
    case fmt_imm16:     return step_and_call(row, imm16_of(i),  reg1_of(i),   reg2_of(i));
    case fmt_load:      return step_and_call(row, disp16_of(i), reg1_of(i),   reg2_of(i));
    case fmt_store:     return step_and_call(row, reg2_of(i),   disp16_of(i), reg1_of(i));
    case fmt_none:      return step_and_call(row, i.first & 1,  0,            0);
    case fmt_bcond:     return row.handler(disp9_of(i),  0, 0); // these two move cpu_pc themselves
    case fmt_jump:      return row.handler(disp26_of(i), 0, 0);
    case fmt_bitstring: return execute_bitstring(row, reg2_of(i), bitstring_sub_op_of(i));
    case fmt_float:     return execute_float(row, reg2_of(i), reg1_of(i), float_sub_op_of(i));
    case fmt_raw7:
    case fmt_raw8:
    case fmt_invalid:   return step_over(row);
    }
    // clang-format on
}

} // namespace

void cpu_run(int32_t count)
{
    for (; count > 0; --count) {
        // The timer runs before the fetch, so an interrupt that it raises makes this same pass
        // execute the handler's first instruction.
        if (hw_regs.TCR & timer_enable)
            tick_timer();
        execute(fetch());
    }
}

void cpu_interrupt(int32_t level)
{
    if (!accepts(level))
        return;
    // Both saves must precede the changes below, since op_reti resumes from them.
    cpu_sysregs[EIPC] = cpu_pc;
    cpu_sysregs[EIPSW] = cpu_sysregs[PSW];
    // Vectors lie 16 bytes apart: level 1 enters at 0xFFFFFE10, and ECR keeps the low half,
    // 0xFE10.
    cpu_pc = first_vector + level * vector_size;
    cpu_sysregs[ECR] = static_cast<uint16_t>(cpu_pc);
    // Raising the threshold shuts out this level and those below it. The cap matters at level 15,
    // where 16 would spill out of the four-bit field.
    replace_psw_bits(psw::I, std::min(level + 1, highest_level) << psw::I_shift);
    cpu_sysregs[PSW] |= psw::EP | psw::ID;
    // The video chip raises no events of its own, so whatever is enabled is shown as pending.
    vip_regs.INTPND = vip_regs.INTENB;
}

void cpu_offer_interrupt(int32_t level)
{
    if ((cpu_sysregs[PSW] & psw::NP) == 0)
        cpu_interrupt(level);
}
