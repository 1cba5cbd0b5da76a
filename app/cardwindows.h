#pragma once

class CustomSection;
class ProfileCard;
class TForm1;

// The profile card and the calculator beside a main window, both hidden until asked for
// and living as long as it: Enter, a double click or "Карточка профиля" in the grid's menu
// opens the card, which then follows the grid's current row; "Карточка профиля" in the
// search field's menu opens it on the current profile and keeps that; the card's
// "Своё сечение…" opens the calculator.
struct CardWindows {
    ProfileCard *card = nullptr;
    CustomSection *calculator = nullptr;
};

CardWindows connectCardWindows(TForm1 &mainWindow);
