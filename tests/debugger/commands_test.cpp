// The real korrin, from a pipe.
#include "support/encoder.h"
#include "support/files.h"
#include "support/process.h"
#include "support/texts.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace v810;
using namespace std::string_literals;
using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr,
    testing::StartsWith;
namespace fs = std::filesystem;

namespace {

bytes sample_rom()
{
    const bytes program = join({
        /* 00 */ ldsr(5, r0),
        /* 02 */ movhi(0x0500, r0, r1),
        /* 06 */ movea(0xABCD, r0, r2),
        /* 0A */ st_w(r2, 4, r1),
        /* 0E */ bit_string(11, r0),
        /* 10 */ repeat_while(condition::always, {add(1, r3)}),
    });
    return cartridge(program, join({add(1, r4), reti()}));
}

// What the debugger prints between one prompt and the next, up to the end of the input.
strings answers(const std::string& typed)
{
    write_file("sample.vb", sample_rom());
    const outcome result = run({KORRIN, "sample.vb"}, typed);
    EXPECT_EQ(result.status, 0);

    strings pieces;
    size_t start = 0;
    for (size_t end; (end = result.output.find(prompt, start)) != std::string::npos;) {
        pieces.push_back(result.output.substr(start, end - start));
        start = end + prompt.size();
    }
    EXPECT_EQ(start, result.output.size()) << "the output ends with a prompt";
    return {pieces.begin() + (pieces.empty() ? 0 : 1), pieces.end()};
}

auto stops_at(const std::string& address)
{
    return AllOf(HasSubstr("\n$PSW "), HasSubstr("\n" + address + "\t"));
}

TEST(debugger, runs_to_an_address_and_shows_the_processor)
{
    const std::string processor = "\n$00 00000000, $01 05000000, $02 ffffabcd, $03 00000000"
                                  "\n$04 00000000, $05 00000000, $06 00000000, $07 00000000"
                                  "\n$08 00000000, $09 00000000, $10 00000000, $11 00000000"
                                  "\n$12 00000000, $13 00000000, $14 00000000, $15 00000000"
                                  "\n$16 00000000, $17 00000000, $18 00000000, $19 00000000"
                                  "\n$20 00000000, $21 00000000, $22 00000000, $23 00000000"
                                  "\n$24 00000000, $25 00000000, $26 00000000, $27 00000000"
                                  "\n$28 00000000, $29 00000000, $30 00000000, $31 00000000"
                                  "\n$PSW 00000000"
                                  "\nff000010\tadd  \t\t1, $3";
    EXPECT_THAT(answers("b ff000010\nb ff000010\nr\nQ\nr\n"),
                ElementsAre(processor, processor, processor));
    EXPECT_EQ(read_file("v810_err.txt"), "\nUnhandled opcode! movbsu\nff000010\tMOVBSU , $0");
}

TEST(debugger, traces)
{
    EXPECT_THAT(answers("t\nt xyz\nt 0\nt -1\nT 10"),
                ElementsAre(stops_at("ff000000"), stops_at("ff000002"), "", stops_at("ff000002"),
                            AllOf(stops_at("ff000010"), HasSubstr("$03 00000006"))));
}

TEST(debugger, jumps_and_interrupts)
{
    EXPECT_THAT(answers("j 7000006\ni -2\ni 10\n"),
                ElementsAre(AllOf(StartsWith("PC set to 07000006\n"), stops_at("07000006")),
                            AllOf(StartsWith("Interrupt -2 generated\n"),
                                  HasSubstr("$PSW 00008000"), stops_at("07000006")),
                            AllOf(StartsWith("Interrupt 10 generated\n"),
                                  HasSubstr("$PSW 000bd000"), stops_at("fffffea0"))));
}

TEST(debugger, runs_frames_with_the_video_interrupt)
{
    // A frame is 3 instructions of the handler and 19,997 of the two-instruction loop.
    EXPECT_THAT(answers("t 6\n4\n4 0\n4 10\n"),
                ElementsAre(stops_at("ff000010"), HasSubstr("$03 0000270f\n$04 00000001"),
                            HasSubstr("$04 00000002"), HasSubstr("$04 00000012")));
}

TEST(debugger, frames_start_a_cartridge_from_reset)
{
    // The first frame has no interrupt: 6 instructions of start-up and 19,994 of the loop.
    EXPECT_THAT(answers("4\n4\n"),
                ElementsAre(AllOf(stops_at("ff000010"), HasSubstr("$03 0000270d\n$04 00000000")),
                            HasSubstr("$04 00000001")));
}

TEST(debugger, dumps_and_listings_go_on_where_the_last_ended)
{
    const auto from_to = [](const std::string& first, const std::string& last) {
        return AllOf(StartsWith("\n" + first), testing::ContainsRegex("\n" + last + "[^\n]*$"));
    };
    EXPECT_THAT(
        answers("d\nd zz\nu 7000000\nr\nu\nd -1\nt 5\nd\nd 5000000\n"),
        ElementsAre(from_to("fffffff0", "000000e0"), from_to("000000f0", "000001e0"),
                    from_to("07000000", "07000026"), stops_at("fffffff0"),
                    from_to("07000028", "0700004c"), from_to("fffffff0", "000000e0"),
                    stops_at("ff00000e"), from_to("ff00000e", "ff0000fe"),
                    StartsWith("\n05000000  0000 0000 abcdffff  0000 0000 00000000\n05000010")));
}

TEST(debugger, complains_of_bad_arguments_and_ignores_unknown_lines)
{
    EXPECT_THAT(answers("b\nb \nj\t\nj 0x\ni\ni a\n\n r\nx\n\0r\n\xFF\n"s),
                ElementsAre("Need an address\n", "Invalid address\n", "Need an address\n",
                            "Invalid address\n", "Need an interrupt number\n",
                            "Invalid interrupt number\n", "", "", "", "", ""));
}

TEST(debugger, splits_a_line_after_79_characters)
{
    EXPECT_THAT(answers(std::string(79, 'x') + "b\n"), ElementsAre("", "Need an address\n"));
}

TEST(debugger, keeps_its_machine_when_there_is_no_display)
{
    const std::string error = "\nError starting the graphics library: no display\n";
    const strings seen = answers("t 5\nv\nv\nr\n");
    EXPECT_THAT(seen, ElementsAre(stops_at("ff00000e"), error, error, seen.at(0)));
}

TEST(debugger, helps)
{
    EXPECT_THAT(
        answers("?\n"),
        ElementsAre(AllOf(StartsWith("b [address]    Run continuously, break at PC=[address]\nd "),
                          EndsWith("\nm              write memory to a file(For debug only)\n"))));
}

TEST(debugger, writes_the_memories_to_files)
{
    EXPECT_EQ(answers("t 5\nm\n").back(), "\nWriting memory to file...");
    EXPECT_EQ(fs::file_size("ram_01.bin"), 262144U);
    EXPECT_EQ(fs::file_size("ram_02.bin"), 1536U);
    EXPECT_EQ(read_file("ram_03.bin"), "\0\0\0\0\xCD\xAB\xFF\xFF"s + std::string(65528, '\0'));
    EXPECT_EQ(fs::file_size("ram_04.bin"), 32768U);
}

TEST(debugger, reports_each_memory_file_that_fails_and_goes_on)
{
    fs::create_symlink("/dev/full", "ram_01.bin");
    fs::create_symlink("/dev/full", "ram_02.bin"); // so small that only the close fails
    fs::create_directory("ram_03.bin");
    EXPECT_THAT(answers("m\n"), ElementsAre("\nWriting memory to file..."
                                            "\nError writing ram_01.bin"
                                            "\nError writing ram_02.bin"
                                            "\nError opening ram_03.bin"));
    EXPECT_EQ(fs::file_size("ram_04.bin"), 32768U);
}

} // namespace
