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

} // namespace catalogue
