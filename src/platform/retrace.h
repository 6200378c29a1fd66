#pragma once

// Sleeps until the next of 60 deadlines a second. After a stall the deadlines start anew, so that
// the frames that follow do not race to catch up.
void wait_for_retrace();
