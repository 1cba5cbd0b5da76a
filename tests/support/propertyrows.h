#pragma once

#include <vector>

#include <QString>

#include "profiledata.h"

// The row of a quantity among a card's groups, by its key; null when the card has none.
inline const card::PropertyRow *findProperty(const std::vector<card::PropertyGroup> &groups, const QString &key)
{
    for (const card::PropertyGroup &group : groups)
        for (const card::PropertyRow &row : group.rows)
            if (row.key == key)
                return &row;
    return nullptr;
}
