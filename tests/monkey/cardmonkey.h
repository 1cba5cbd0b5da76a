#pragma once

#include <functional>

#include <QString>

class ProgramWindows;
class TForm1;

// The monkey's part on the profile card and the calculator, wired to the main window as
// the program wires them: it opens the card for random rows, opens the calculator, picks
// families and types into its fields (numbers, signs, letters, nothing), and checks that
// an impossible section has no drawing and no values, a possible one both, and every value
// shown is a finite number.
class CardMonkey {
public:
    // pick(n) gives a random number below n, from the walk's own generator.
    CardMonkey(ProgramWindows &windows, std::function<std::size_t(std::size_t)> pick);

    // One random event; describes it through note.
    void randomEvent(const std::function<void(const QString &)> &note);

    // What is wrong with the card or the calculator now; empty when nothing.
    QString violation() const;

    int cardsShown() const { return cardsShown_; }
    int keystrokes() const { return keystrokes_; }
    int impossible() const { return impossible_; }

private:
    void typeIntoCalculator(const std::function<void(const QString &)> &note);

    ProgramWindows &windows_;
    TForm1 &mainWindow_;
    std::function<std::size_t(std::size_t)> pick_;
    int cardsShown_ = 0, keystrokes_ = 0, impossible_ = 0;
};
