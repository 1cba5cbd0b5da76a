#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <random>

#include <QString>

class ProgramWindows;
class TForm1;

// The «Подбор сечения» window's part of the monkey's walk. An episode opens the window
// from the main window with Ctrl+Shift+F, ticks the scope, types into the bound and load
// boxes (garbage included), sorts by a header and moves in the results, may choose a
// result, and closes the window. After every action: each listed row is in scope and
// meets every bound the window applies, and the list is in mass order unless sorted.
class SelectionMonkey {
public:
    using Note = std::function<void(const QString &)>;

    SelectionMonkey(ProgramWindows &windows, std::mt19937_64 &random, Note note);

    // Runs one episode; the stored row shown in the main window when a result was chosen.
    std::optional<std::size_t> episode();
    // The first invariant broken, empty while none is.
    const QString &failure() const { return failure_; }

    int episodes = 0, actions = 0, chosen = 0, sorted = 0, emptyResults = 0, badBoxes = 0;

private:
    void act();
    void check();

    ProgramWindows &windows_;
    TForm1 &main_;
    std::mt19937_64 &random_;
    Note note_;
    QString failure_;
};
