#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <random>

#include <QString>

class TForm1;

// The monkey's searches on the main window's search field: it focuses the field (Ctrl+F or a
// click), types random text key by key (Cyrillic, Latin, digits, punctuation, pieces of
// real designations) or pastes a very long string, moves in the list of matches, and then
// chooses an entry by Enter or a click, or gives up with Escape. The list is closed when
// act() returns.
class SearchMonkey {
public:
    // What the window must show afterwards.
    struct Outcome {
        bool chosen = false;
        QString section;                      // the standard shown: its tree text
        std::optional<std::size_t> storedRow; // the profile made current, if one was chosen
        QString failure;                      // a broken promise of the field itself
    };

    SearchMonkey(TForm1 &form, std::mt19937_64 &random, std::function<void(const QString &)> note)
        : form_(form), random_(random), note_(std::move(note))
    {}

    Outcome act();

    int typed() const { return typed_; }
    int choices() const { return choices_; }

private:
    std::size_t pick(std::size_t n) { return std::size_t(random_() % n); }
    bool chance(int percent) { return int(pick(100)) < percent; }
    QString randomText();

    TForm1 &form_;
    std::mt19937_64 &random_;
    std::function<void(const QString &)> note_;
    int typed_ = 0;
    int choices_ = 0;
};
