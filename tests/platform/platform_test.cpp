#include "platform/bitmap.h"
#include "platform/retrace.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <thread>

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using testing::internal::CaptureStdout, testing::internal::GetCapturedStdout;
namespace fs = std::filesystem;

namespace {

TEST(retrace, comes_no_faster_than_60_a_second_even_after_a_stall)
{
    wait_for_retrace();
    std::this_thread::sleep_for(200ms);
    const auto start = steady_clock::now();
    for (int frame = 0; frame <= 12; ++frame)
        wait_for_retrace();
    EXPECT_GE(steady_clock::now() - start, 199ms);
}

TEST(pictures, that_are_not_written_whole_are_reported)
{
    const headless_video video(320, 200);
    const auto messages_from_saving = [](int number) {
        CaptureStdout();
        save_picture(screen, "p%d.bmp", number);
        return GetCapturedStdout();
    };
    fs::create_directory("p0.bmp");
    EXPECT_EQ(messages_from_saving(0), "\nError writing p0.bmp");
    EXPECT_EQ(messages_from_saving(1), "");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit one_byte_short{fs::file_size("p1.bmp") - 1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &one_byte_short);
    const std::string messages = messages_from_saving(2);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(messages, "\nError writing p2.bmp");
}

} // namespace
