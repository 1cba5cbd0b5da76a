#pragma once

class SelectionWindow;
class TForm1;

// The program's one «Подбор сечения» window for the main window: made, hidden and owned by
// the main window on first use, the same window afterwards.
SelectionWindow *selectionWindow(TForm1 &main);

// The ways to open it from the main window: Ctrl+Shift+F and «Подбор…» in the grid's
// context menu.
void attachSelectionWindow(TForm1 &main);
