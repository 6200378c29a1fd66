/*
 * Paces the caller by sleeping until a deadline that is kept between calls.
 */
#include "platform/retrace.h"

#include <algorithm>
#include <chrono>
#include <thread>

using std::chrono::steady_clock;
using namespace std::chrono_literals;

void wait_for_retrace()
{
    constexpr auto frame_period = steady_clock::duration{1s} / 60;
    // Starts at the clock's epoch, so on the first call the present time wins and there is no
    // wait.
    static steady_clock::time_point deadline;

    deadline = std::max(deadline + frame_period, steady_clock::now());
    std::this_thread::sleep_until(deadline);
}
