#pragma once

#include <cstddef>
#include <span>

namespace catalogue {

// The catalogue block compiled into the program (target catalogue-block): the 4-byte
// packet length, then the packet. Lives for the whole run.
std::span<const std::byte> deliveredBlock();

} // namespace catalogue
