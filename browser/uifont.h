#pragma once

// Maps the windows' font "MS Sans Serif" onto the closest sans-serif the system has,
// where it has no such font. Safe to call more than once.
void installFontSubstitutes();
