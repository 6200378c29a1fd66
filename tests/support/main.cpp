// Every test runs in an empty directory of its own, with the log open on "test.log" there.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct scratch_directory : testing::EmptyTestEventListener {
    fs::path home = fs::current_path();
    std::string path;

    void OnTestStart(const testing::TestInfo&) override
    {
        path = fs::temp_directory_path() / "korrin-test-XXXXXX";
        fs::current_path(mkdtemp(path.data()) ? path : "");
        err_log = std::fopen("test.log", "w");
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::fclose(err_log);
        fs::current_path(home);
        fs::remove_all(path);
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN); // a program under test may end before it has read its input
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new scratch_directory);
    return RUN_ALL_TESTS();
}
