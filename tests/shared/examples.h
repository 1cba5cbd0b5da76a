/*
 * Holds one sample size per section family as a list that the data-driven tests turn into rows,
 * each row carrying a name, a kind and that family's named dimensions. Tests also pick entries by
 * position: index 0 is the equal angle, 1 the unequal angle, 3 the parallel channel and 6 the
 * parallel I-beam. Reordering the list therefore changes what those tests draw and check.
 */
#pragma once

#include <vector>

#include "sections/row.h"

// A common size of every family, as a table of test cases.
struct Example {
    const char *name;
    sections::Kind kind;
    // Keys are the family's own dimension names. The tubes take only D and s, and slope_percent
    // appears only for the two channels and the sloped I-beam.
    sections::Dimensions dimensions;
};

inline std::vector<Example> everyFamily()
{
    using sections::Kind;
    return {
        {"equal angle 100x10", Kind::EqualAngle, {{"b", 100}, {"t", 10}, {"R", 12}, {"r", 4}}},
        {"unequal angle 100x63x6", Kind::UnequalAngle, {{"h", 100}, {"b", 63}, {"t", 6}, {"R", 10}, {"r", 3.3}}},
        {"channel 20У",
         Kind::ChannelSloped,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}}},
        {"channel 20П",
         Kind::ChannelParallel,
         {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}, {"slope_percent", 0}}},
        {"bent channel", Kind::BentChannel, {{"h", 160}, {"b", 80}, {"s", 4}, {"R", 6}}},
        {"I-beam 20",
         Kind::IBeamSloped,
         {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}}},
        {"I-beam 20Б1", Kind::IBeamParallel, {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}}},
        {"tee", Kind::Tee, {{"h", 100}, {"b", 200}, {"s", 8}, {"t", 12}, {"r", 13}}},
        {"C section", Kind::CSection, {{"h", 200}, {"b", 80}, {"c", 20}, {"s", 3}, {"R", 4}}},
        {"Z section", Kind::ZSection, {{"h", 200}, {"b", 80}, {"s", 4}, {"R", 6}}},
        {"welded tube", Kind::WeldedRoundTube, {{"D", 108}, {"s", 4}}},
        {"seamless tube", Kind::SeamlessRoundTube, {{"D", 108}, {"s", 4}}},
        {"hollow section", Kind::HollowSection, {{"h", 200}, {"b", 100}, {"s", 6}, {"R_outer", 12}}},
    };
}
