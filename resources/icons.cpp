#include "icons.h"

#include <cstdint>
#include <iterator>
#include <span>

#include <QImage>
#include <QPixmap>

namespace {

// Premultiplied ARGB32, each icon at each size in turn, row after row.
constexpr int programSizes[] = {16, 24, 32, 48, 64};
constexpr std::uint32_t programPixels[] = {
#include "program-icon.inc"
};
constexpr int treeSizes[] = {16, 32};
constexpr int treeIcons = 9;
constexpr std::uint32_t treePixels[] = {
#include "tree-icons.inc"
};

constexpr std::size_t pixelsPerIcon(std::span<const int> sizes)
{
    std::size_t n = 0;
    for (const int size : sizes)
        n += std::size_t(size) * std::size_t(size);
    return n;
}
static_assert(std::size(programPixels) == pixelsPerIcon(programSizes));
static_assert(std::size(treePixels) == treeIcons * pixelsPerIcon(treeSizes));

QIcon iconAt(const std::uint32_t *pixels, std::span<const int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        // The image reads the pixels in place; the pixmap takes its own copy.
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar *>(pixels), size, size, QImage::Format_ARGB32_Premultiplied)));
        pixels += size * size;
    }
    return icon;
}

} // namespace

namespace icons {

QIcon program()
{
    return iconAt(programPixels, programSizes);
}

QIcon tree(int index)
{
    if (index < 0 || index >= treeIcons)
        return {};
    return iconAt(treePixels + std::size_t(index) * pixelsPerIcon(treeSizes), treeSizes);
}

} // namespace icons
