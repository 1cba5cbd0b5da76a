#pragma once

#include <QString>

#include "listtables.h"

class QPagedPaintDevice;

// Paints the take-off on A4 sheets of a printer or PDF writer: a title, the table with its
// captions repeated on every sheet, the sheet's number. The device must be set to A4; its
// painter is begun and ended here. False when the device cannot be painted on.
bool paintTakeOffSheets(QPagedPaintDevice &device, const QString &title, const ListTable &table);
