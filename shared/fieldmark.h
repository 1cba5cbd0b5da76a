#pragma once

#include <QString>

class QLineEdit;

// The mark of a box that holds a wrong value, the same in every window.

// The style sheet rule that paints a marked box; a window that marks boxes sets it once.
QString markedFieldStyle();

// Marks box, why it is wrong in its tooltip; an empty why clears the mark and gives the box
// back its own tooltip. Does nothing when the box already says so.
void markField(QLineEdit *box, const QString &why);
