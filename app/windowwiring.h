#pragma once

#include <functional>

class ProfileListWindow;
class SelectionWindow;
class TForm1;

// The one place the program's windows are connected to the main window and to each other:
// the card and the calculator, «Подбор сечения» (a result opened with a member check set
// brings that member into the card's sheet) and the profile list. Each window is made when
// first asked for. The program and its window tests call this, so they are wired alike.
void attachWindows(TForm1 &mainWindow);

// The program's one «Подбор сечения» window for the main window: made, hidden and owned by
// the main window on first use, the same window afterwards. It searches the main window's
// catalogue, scopes itself to the standard the main window shows, and its results go to the
// main window (shown there and brought forward), to the profile list and to the card
// through the main window's signals.
SelectionWindow *selectionWindow(TForm1 &mainWindow);

// The ways to open it from the main window: Ctrl+Shift+F, «Подбор…» in the grid's context
// menu, «Подбор сечения…» in the search field's menu, and "Подобрать: …", the search
// list's first entry for a text that reads as bounds, which opens it with those bounds.
// made, when given, runs once on the window as it is made.
void attachSelectionWindow(TForm1 &mainWindow, std::function<void(SelectionWindow &)> made = {});

// The profile list of a main window: made hidden and owned by the main window when first
// asked for, the same window afterwards. Enter on a profile of the list shows it in the
// main window and brings that window forward.
ProfileListWindow *profileList(TForm1 &mainWindow);

// The ways to the list: the main window's addToListRequested (the grid's Insert key,
// Ctrl+Enter on a profile the search found, the card's "В список"), the grid's menu (which
// also opens the list) and the search field's menu. Closing the main window asks about the
// list's unsaved changes first, and stays open when the user cancels.
void attachProfileList(TForm1 &mainWindow);
