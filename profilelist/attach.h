#pragma once

class ProfileListWindow;
class TForm1;

// Makes the profile list of a main window, as the program has it: a hidden window that
// lives as long as the main window, fed by the grid's Insert key and its menu (which also
// opens the list); Enter on a profile of the list shows it in the main window and brings
// that window forward.
ProfileListWindow *attachProfileList(TForm1 &form);
