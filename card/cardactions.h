#pragma once

#include <vector>

#include "profiledata.h"

class QTreeWidget;
class QWidget;

namespace card {

// Fills a three-column tree (quantity, value, unit) with the groups, each quantity's
// meaning as its tooltip. Empty groups clear it.
void showProperties(QTreeWidget *tree, const std::vector<PropertyGroup> &groups);

// The commands a card offers on its profile. Each asks through its own dialog, writes only
// the file the user chose, all or nothing, and shows a failure with its reason. Nothing
// happens for dimensions that give no section.
void copyDrawingOf(const ProfileData &profile);
void saveDrawingAs(QWidget *parent, const ProfileData &profile);
void printSheet(QWidget *parent, const ProfileData &profile);
void saveSheetAs(QWidget *parent, const ProfileData &profile);

} // namespace card
