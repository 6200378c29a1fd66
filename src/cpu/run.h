// Driving the processor. The unit of time is one instruction: there are no cycles and no clock.
#pragma once

#include <cstdint>

constexpr int32_t pad_interrupt = 0;
constexpr int32_t timer_interrupt = 1;
constexpr int32_t video_interrupt = 4;

// Executes exactly `count` instructions; none when it is 0 or negative.
void cpu_run(int32_t count);

// Enters the handler of a level from 0 to 15, unless PSW masks it. A refused request is forgotten.
void cpu_interrupt(int32_t level);

// For the interrupts that come unasked with every frame: as cpu_interrupt, but also refused while
// NP is set. The program is then still starting up, and its handler's reti would go astray.
void cpu_offer_interrupt(int32_t level);
