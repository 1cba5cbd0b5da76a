/*
 * Builds a card profile from a catalogue row using only its Marka and Type texts, converted from
 * Windows-1251 and trimmed; a missing field gives empty text. The dimensions are marked unknown,
 * so the card shows neither drawing nor properties.
 */
#include "storedprofile.h"

#include "catalogue/cp1251.h"
#include "catalogue/store.h"

namespace card {

namespace {

QString storedText(const catalogue::Catalogue &store, std::size_t row, std::string_view field)
{
    const int index = store.fieldIndex(field);
    if (index < 0)
        return {};
    return QString::fromStdString(catalogue::cp1251ToUtf8(store.text(row, std::size_t(index)))).trimmed();
}

} // namespace

std::optional<ProfileData> storedProfile(const catalogue::Catalogue &store, std::size_t row)
{
    // A row past the end gives nullopt, which the card shows as no such profile.
    if (row >= store.rowCount())
        return std::nullopt;
    ProfileData profile;
    profile.designation = storedText(store, row, "Marka");
    profile.standard = storedText(store, row, "Type");
    profile.dimensionsKnown = false;
    return profile;
}

} // namespace card
