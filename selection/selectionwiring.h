#pragma once

#include <functional>

class SelectionWindow;
class TForm1;

// The program's one «Подбор сечения» window for the main window: made, hidden and owned by
// the main window on first use, the same window afterwards.
SelectionWindow *selectionWindow(TForm1 &main);

// The ways to open it from the main window: Ctrl+Shift+F, «Подбор…» in the grid's context
// menu, «Подбор сечения…» in the search field's menu, and "Подобрать: …", the search
// list's first entry for a text that reads as bounds, which opens it with those bounds.
// made, when given, runs once on the window as it is made: the app connects its requests
// to the other windows there.
void attachSelectionWindow(TForm1 &main, std::function<void(SelectionWindow &)> made = {});
