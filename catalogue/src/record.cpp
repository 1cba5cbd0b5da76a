/*
 * Builds the catalogue's packet from profile rows. Each profileFields entry becomes a field
 * descriptor, and each row becomes its 1-based number, its type, its marka and then its texts, in
 * that order.
 */
#include "catalogue/record.h"

#include <string>

namespace catalogue {

std::vector<FieldDescriptor> profileFieldDescriptors()
{
    std::vector<FieldDescriptor> fields;
    fields.reserve(profileFields.size());
    for (const RecordField &f : profileFields) {
        FieldDescriptor d;
        d.name = std::string(f.name);
        d.type = f.type;
        if (f.type == TypeCode::Double) {
            d.size = 8;
        } else {
            d.size = 1;
            // A text field gets a 1-byte length prefix, so writePacket limits its texts to 255
            // bytes or to the WIDTH, whichever is smaller.
            d.properties.push_back({"WIDTH", TypeCode::Int16, f.width});
        }
        fields.push_back(std::move(d));
    }
    return fields;
}

std::vector<Property> catalogueProperties()
{
    return {{"LCID", TypeCode::Int32, catalogueLocale}};
}

std::vector<std::byte> writeCatalogue(std::span<const ProfileRow> rows)
{
    std::vector<std::vector<Value>> values;
    values.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Value> row;
        row.reserve(profileFields.size());
        // Row 0 is numbered 1.0. The row's value count must match profileFields, or writePacket
        // throws.
        row.emplace_back(static_cast<double>(r + 1));
        row.emplace_back(std::string_view(rows[r].type));
        row.emplace_back(std::string_view(rows[r].marka));
        for (const std::string &text : rows[r].values)
            row.emplace_back(std::string_view(text));
        values.push_back(std::move(row));
    }
    return writePacket(profileFieldDescriptors(), catalogueProperties(), values);
}

} // namespace catalogue
