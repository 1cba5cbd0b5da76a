#pragma once

#include <cstddef>
#include <span>

// Runs the program on a catalogue block: creates the application, the main window (which
// opens the catalogue) and the hidden About window, and runs the event loop until the
// main window closes. Returns 0 after a normal close. An error that escapes start-up is
// shown in the error box and the result is 1: a failed start never reports success.
int runBalkosbor(int &argc, char **argv, std::span<const std::byte> catalogueBlock);
