#pragma once

#include <span>
#include <string_view>

#include <Qt>

// One column of the grid as the window first lays it out.
struct GridColumnSpec {
    std::string_view field;   // catalogue field name
    std::string_view caption; // UTF-8
    int width;                // pixels
    Qt::Alignment alignment;  // of the cells and of the caption
};

// The 17 columns in their initial order.
std::span<const GridColumnSpec> gridColumnLayout();

// What a caption stands for, with its unit (UTF-8), for the caption's tooltip: one text
// per caption the grid shows, "d, см" included; empty for any other.
std::string_view captionToolTip(std::string_view caption);
