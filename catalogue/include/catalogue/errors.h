#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace catalogue {

// Base of every error the catalogue core raises; what() is a complete sentence for the user.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored block that cannot be read. offset() is the byte offset within the block
// (counted from the block's first byte, the length word) where reading failed.
class PacketError : public CatalogueError {
public:
    PacketError(const std::string &message, std::size_t offset);
    std::size_t offset() const noexcept { return offset_; }

private:
    std::size_t offset_;
};

// A filter expression that cannot be parsed, or that names an unknown field.
class FilterError : public CatalogueError {
public:
    using CatalogueError::CatalogueError;
};

} // namespace catalogue
