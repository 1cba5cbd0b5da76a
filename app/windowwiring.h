#pragma once

class TForm1;

// The one place the program's windows are connected to the main window and to each other:
// the card and the calculator, «Подбор сечения» (a result opened with a member check set
// brings that member into the card's sheet) and the profile list. Each window is made when
// first asked for. The program and its window tests call this, so they are wired alike.
void attachWindows(TForm1 &mainWindow);
