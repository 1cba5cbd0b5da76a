#pragma once

#include <functional>

class ProfileListWindow;
class TForm1;

// The profile list of a main window: made hidden and owned by the main window when first
// asked for, the same window afterwards. Enter on a profile of the list shows it in the
// main window and brings that window forward.
ProfileListWindow *profileList(TForm1 &form);

// The ways to the list: the main window's addToListRequested (the grid's Insert key, the
// card's "В список"), the grid's menu (which also opens the list), the search field's menu
// and Ctrl+Enter on a profile the search found. Closing the main window asks about the
// list's unsaved changes first, and stays open when the user cancels.
// made, when given, runs once on the list window as it is made: the app connects its
// requests to the other windows there.
void attachProfileList(TForm1 &form, std::function<void(ProfileListWindow &)> made = {});
