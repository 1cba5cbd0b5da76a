#pragma once

#include <functional>

class CustomSection;
class ProfileCard;
class TForm1;

// The profile card and the calculator of a main window: each made hidden and owned by the
// main window when first asked for, the same window afterwards. Once made, the card follows
// the grid's current row while it does, and its "В список" goes out through the main
// window's addToListRequested.
ProfileCard *profileCard(TForm1 &mainWindow);
CustomSection *customSection(TForm1 &mainWindow);

// The ways to the card: Enter, a double click or "Карточка профиля" in the grid's menu opens
// it on the grid's row, which it then follows; "Карточка профиля" in the search field's menu
// and requests from other windows open it on that profile and keep it; the card's
// "Своё сечение…" opens the calculator. made, when given, runs once on the card as it is
// made: «В список» on a pair goes where the caller connects it.
void attachCardWindows(TForm1 &mainWindow, std::function<void(ProfileCard &)> made = {});
