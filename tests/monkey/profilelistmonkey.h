#pragma once

#include <memory>
#include <random>
#include <vector>

#include <QString>

class ProfileListWindow;
class QAbstractItemModelTester;
class TForm1;

// The monkey's hand on the profile list: adds (Insert on the grid, as the other windows
// add), removes with Delete, reorders (drops and caption drags), moves the base and edits
// lengths and counts with good values and garbage. Its invariants: the totals equal a
// recomputation from the positions, no cell shows NaN or an infinity, the comparison has a
// column per position and a base among them.
class ProfileListMonkey {
public:
    ProfileListMonkey(TForm1 &form, ProfileListWindow &list, std::mt19937_64 &random);
    ~ProfileListMonkey();

    // One random action; what it was, for the monkey's log.
    QString act();
    // The first broken invariant; empty when all hold.
    QString violation();

    struct Reached {
        int adds = 0, removals = 0, moves = 0, edits = 0, refusedEdits = 0, bases = 0, largest = 0;
    };
    const Reached &reached() const { return reached_; }

private:
    std::size_t pick(std::size_t n) { return std::size_t(random_() % n); }
    QString add();
    QString remove();
    QString reorder();
    QString edit();
    QString rebase();

    TForm1 &form_;
    ProfileListWindow &list_;
    std::mt19937_64 &random_;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
    Reached reached_;
    int sinceFullCheck_ = 0;
};
