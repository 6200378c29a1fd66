// The bit-string instructions do no work: each leaves a line in the log, so that a program's author
// can see why its data never moved.
#include "cpu/handlers.h"
#include "platform/log.h"

namespace {

void log_unhandled(const char* name)
{
    std::fprintf(err_log, "\nUnhandled opcode! %s", name);
}

} // namespace

void op_bstr(int32_t reg2, int32_t sub_op, int32_t)
{
    bitstring_op_table[sub_op].handler(reg2, 0, 0);
}

// clang-format off
void op_sch0bsu(int32_t, int32_t, int32_t) { log_unhandled("sch0bsu"); }
void op_sch0bsd(int32_t, int32_t, int32_t) { log_unhandled("sch0bsd"); }
void op_sch1bsu(int32_t, int32_t, int32_t) { log_unhandled("sch1bsu"); }
void op_sch1bsd(int32_t, int32_t, int32_t) { log_unhandled("sch1bsd"); }
void op_orbsu  (int32_t, int32_t, int32_t) { log_unhandled("orbsu"); }
void op_andbsu (int32_t, int32_t, int32_t) { log_unhandled("andbsu"); }
void op_xorbsu (int32_t, int32_t, int32_t) { log_unhandled("xorbsu"); }
void op_movbsu (int32_t, int32_t, int32_t) { log_unhandled("movbsu"); }
void op_ornbsu (int32_t, int32_t, int32_t) { log_unhandled("ornbsu"); }
void op_andnbsu(int32_t, int32_t, int32_t) { log_unhandled("andnbsu"); }
void op_xornbsu(int32_t, int32_t, int32_t) { log_unhandled("xornbsu"); }
void op_notbsu (int32_t, int32_t, int32_t) { log_unhandled("notbsu"); }
// clang-format on
