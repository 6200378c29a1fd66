/*
 * Reads a command line, looks up its first letter in a table and calls the function found there
 * with the rest of the line. The functions parse their own argument and act on the processor or
 * its memory. They share cpu_pc and continue_address: functions that run, interrupt or redirect
 * the processor end in report_stop, which copies the first to the second, while listings move
 * continue_address past what they showed. command_loop sets it once before the first command.
 */
#include "debugger/commands.h"

#include "cpu/run.h"
#include "cpu/state.h"
#include "debugger/argument.h"
#include "debugger/disassembler.h"
#include "debugger/dumps.h"
#include "platform/log.h"
#include "video/viewer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int hexadecimal = 16;
constexpr int decimal = 10;

constexpr int longest_line = 79; // the rest of a longer line is read as the next command
constexpr int lines_per_listing = 16;
constexpr int instructions_per_frame = 20000;
constexpr uint32_t stands_for_pc = 0xFFFFFFFF;

// Where `d` and `u` go on when they are given no address.
uint32_t continue_address = 0;

std::optional<uint32_t> required_address(std::string_view argument)
{
    const std::optional<uint32_t> address = parse_number(argument, hexadecimal);
    // A bare `b` has an empty argument, but `b` with a blank behind it passes one, and that is
    // reported as invalid.
    if (!address)
        std::printf(argument.empty() ? "Need an address\n" : "Invalid address\n");
    return address;
}

uint32_t listing_start(std::string_view argument)
{
    const std::optional<uint32_t> address = parse_number(argument, hexadecimal);
    // `d -1` parses to 0xFFFFFFFF and so lists from the program counter, as does a number too
    // large for 32 bits. Text without a number falls back on continue_address.
    return address == stands_for_pc ? cpu_pc : address.value_or(continue_address);
}

void show_processor()
{
    cpu_dump_registers();
    cpu_disassemble(cpu_pc, 1);
}

// The end of every command that may have moved the program counter.
void report_stop()
{
    show_processor();
    continue_address = cpu_pc;
}

void help(std::string_view)
{
    std::printf("b [address]    Run continuously, break at PC=[address]\n"
                "d [address]    Dump memory, starting at [address]\n"
                "i [number]     Generate hardware interrupt [number]\n"
                "j [address]    Jump directly to [address]\n"
                "q              Quit\n"
                "r              Show register dump and next instruction\n"
                "t [hex number] Trace through [hex number] instructions\n"
                "u [address]    Unassemble code, starting at [address]\n"
                "v              goto Video mode\n"
                "m              write memory to a file(For debug only)\n");
}

void run_to_address(std::string_view argument)
{
    if (const auto address = required_address(argument)) {
        // The test comes before the step, so if the counter is already at the address nothing runs
        // and only the report follows.
        while (cpu_pc != *address)
            cpu_run(1);
        report_stop();
    }
}

void dump_memory(std::string_view argument)
{
    const uint32_t start = listing_start(argument);
    cpu_dump_memory(start, lines_per_listing);
    // 16 lines of 16 bytes make 256, so after `d 1000` a bare `d` starts at 0x1100.
    continue_address = start + lines_per_listing * bytes_per_dump_line;
}

void interrupt(std::string_view argument)
{
    const std::optional<uint32_t> number = parse_number(argument, decimal);
    if (!number) {
        std::printf(argument.empty() ? "Need an interrupt number\n" : "Invalid interrupt number\n");
        return;
    }
    // The cast turns the modulo negation back into a sign: `i -1` parses to 0xFFFFFFFF and passes
    // level -1.
    const auto level = static_cast<int32_t>(*number);
    std::printf("Interrupt %d generated\n", level);
    cpu_interrupt(level);
    report_stop();
}

void jump(std::string_view argument)
{
    if (const auto address = required_address(argument)) {
        cpu_pc = *address;
        std::printf("PC set to %08x\n", cpu_pc);
        report_stop();
    }
}

[[noreturn]] void quit(std::string_view = {})
{
    std::fclose(err_log);
    std::exit(EXIT_SUCCESS);
}

void trace(std::string_view argument)
{
    const uint32_t count = parse_number(argument, hexadecimal).value_or(1);
    // `t 0` runs nothing and leaves continue_address as it was; a missing or unreadable number
    // counts as 1.
    if (count != 0) {
        cpu_run(static_cast<int32_t>(count));
        report_stop();
    }
}

void unassemble(std::string_view argument)
{
    continue_address = cpu_disassemble(listing_start(argument), lines_per_listing);
}

void run_frames(std::string_view argument)
{
    // The count is hexadecimal, so `4 10` runs 16 frames; both `4` and `4 0` run one.
    const uint32_t frames = std::max(parse_number(argument, hexadecimal).value_or(1), 1U);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        cpu_offer_interrupt(video_interrupt);
        cpu_run(instructions_per_frame);
    }
    report_stop();
}

struct command {
    char letter;
    void (*perform)(std::string_view argument);
};

constexpr auto commands = std::to_array<command>({
    {'?', help},
    {'b', run_to_address},
    {'d', dump_memory},
    {'i', interrupt},
    {'j', jump},
    {'m', [](std::string_view) { write_memory_files(); }},
    {'q', quit},
    {'r', [](std::string_view) { show_processor(); }},
    {'t', trace},
    {'u', unassemble},
    {'v', [](std::string_view) { video_viewer(); }},
    {'4', run_frames},
});

void perform(std::string_view line)
{
    if (line.empty())
        return;
    // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative.
    const int letter = std::tolower(static_cast<unsigned char>(line.front()));
    const auto found = std::ranges::find(commands, letter, &command::letter);
    // An unknown letter, or the newline of an empty line, matches nothing and is ignored without a
    // message.
    if (found != commands.end())
        found->perform(argument_of(line));
}

void prompt()
{
    std::printf("\nV810-");
    std::fflush(stdout);
    std::fflush(stderr);
}

} // namespace

void command_loop()
{
    continue_address = cpu_pc;
    cpu_disassemble(cpu_pc, 1);
    std::printf("\n Beginning emulation, type ? for help\n");

    std::array<char, longest_line + 1> line{};
    while (true) {
        prompt();
        if (!std::fgets(line.data(), line.size(), stdin))
            quit();
        perform(line.data());
    }
}
