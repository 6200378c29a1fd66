#include "support/files.h"
#include "support/process.h"
#include "support/texts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

void expect_failure(const strings& arguments, const std::string& output)
{
    for (strings command : {strings{KORRIN}, strings{KORRIN_RUN}}) {
        command.insert(command.end(), arguments.begin(), arguments.end());
        const outcome result = run(command);
        EXPECT_EQ(result.output, output) << command[0];
        EXPECT_EQ(result.status, 1) << command[0];
    }
}

TEST(startup, needs_a_rom_path)
{
    expect_failure({}, "\nInvalid parameters.\nUSAGE:  korrin <vb_rom>");
    EXPECT_FALSE(fs::exists("v810_err.txt"));
}

TEST(startup, needs_its_log)
{
    fs::create_directory("v810_err.txt");
    expect_failure({"any.vb"}, "could not open error log file...\n");
}

TEST(startup, refuses_a_rom_that_it_cannot_read_whole)
{
    write_file("v810_err.txt", std::string("from an earlier run"));
    write_file("huge.vb", std::string());
    fs::resize_file("huge.vb", (128 << 20) + 1);
    for (const char* path : {"missing.vb", ".", "/proc", "huge.vb", "/dev/stdin", "/dev/zero"})
        expect_failure({path}, banner + "error opening " + path + " \n");
    EXPECT_EQ(fs::file_size("v810_err.txt"), 0U);
}

TEST(startup, takes_the_smallest_and_the_largest_image)
{
    const std::string greeting = banner + "\nfffffff0\tmov  \t\t$0, $0" +
                                 "\n Beginning emulation, type ? for help\n" + prompt;
    write_file("blank.vb", std::string());
    for (const int length : {0, 128 << 20}) {
        fs::resize_file("blank.vb", length);
        const outcome result = run({KORRIN, "blank.vb", "ignored"});
        EXPECT_EQ(result.output, greeting);
        EXPECT_EQ(result.status, 0);
    }
}

} // namespace
