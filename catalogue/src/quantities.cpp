#include "catalogue/quantities.h"

namespace catalogue {
namespace {

// The grid's quantities lead the table, "d" (B's caption for round tubes) right after.
constexpr std::size_t gridColumns = 16;
static_assert(quantityTable[gridColumns - 1].key == "It" && quantityTable[gridColumns].key == "d");

// The text with its first letter in lower case: a capital of the basic Cyrillic (А to Я,
// two bytes in UTF-8) or Latin alphabet; any other start as it is.
std::string lowerFirst(std::string_view text)
{
    std::string out(text);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(out[i]); };
    if (out.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0x90 && byte(1) <= 0x9F) { // А..П -> а..п
        out[1] = static_cast<char>(byte(1) + 0x20);
    } else if (out.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xA0 && byte(1) <= 0xAF) { // Р..Я -> р..я
        out[0] = static_cast<char>(0xD1);
        out[1] = static_cast<char>(byte(1) - 0x20);
    } else if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') {
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    }
    return out;
}

} // namespace

std::span<const Quantity> gridQuantities()
{
    return std::span(quantityTable).first(gridColumns);
}

std::string typographicCaption(const Quantity &q)
{
    std::string caption(q.symbol);
    if (!q.typographicUnit().empty())
        caption += ", " + std::string(q.typographicUnit());
    return caption;
}

std::string legend(const Quantity &q)
{
    std::string text = std::string(q.symbol) + " — " + lowerFirst(q.meaning);
    if (!q.typographicUnit().empty())
        text += ", " + std::string(q.typographicUnit());
    return text;
}

} // namespace catalogue
