#pragma once

// The monkey's invariants: what holds of the main window after any action whatever, against
// what the oracle expects of it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "mainwindowdriver.h"
#include "oracle.h"

namespace monkey {

class Invariants : private WindowDriver {
public:
    // home is the walk's home and working directory, empty at the start; chosenFile the one
    // file in it the walk may write.
    Invariants(const Oracle &oracle, QString home, QString chosenFile);

    // The main window, shown: what is beside the program from now on must stay.
    void watch(TForm1 *form);

    void errorBoxShown(const QString &text) { errorBoxes_ << text; }
    void linkOpened(const QUrl &url) { opened_ << url; }

    // Warnings, from now until stopped, but a platform's notices of what it lacks: the model
    // tester's findings and Qt's complaints about misuse come this way.
    static void recordWarnings();
    static void stopRecordingWarnings();

    // What is wrong now; empty when nothing. A due full check of the rows is done and
    // cleared.
    QString violation(Expected &expected) const;

    const QStringList &errorBoxes() const { return errorBoxes_; }
    const QStringList &homeBefore() const { return homeBefore_; }
    const QStringList &besideProgramBefore() const { return besideProgramBefore_; }
    QStringList homeApartFromTheChosenFile() const;
    static QStringList besideProgram();

private:
    QString rowMismatch(const Expected &expected, int row, const std::vector<int> &logical, bool allColumns) const;

    const Oracle &oracle_;
    QString home_;
    QString chosenFile_;
    QStringList homeBefore_;
    QStringList besideProgramBefore_;
    QStringList errorBoxes_;
    QList<QUrl> opened_;
};

} // namespace monkey
