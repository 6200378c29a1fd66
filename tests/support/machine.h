#pragma once

#include "support/encoder.h"

// Puts the machine into the state of a fresh start with `image` as its cartridge.
void power_on(const bytes& image = {});
