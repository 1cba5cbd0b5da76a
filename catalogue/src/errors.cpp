/*
 * Wraps the message as a damaged-block error naming the byte offset, which is also kept.
 */
#include "catalogue/errors.h"

namespace catalogue {

PacketError::PacketError(const std::string &message, std::size_t offset)
    : CatalogueError("The catalogue block is damaged: " + message + " (at byte " + std::to_string(offset) + ")."),
      offset_(offset)
{}

} // namespace catalogue
