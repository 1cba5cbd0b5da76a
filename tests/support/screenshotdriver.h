#pragma once

// The entry of a screenshot driver: one argument, the folder the pictures go to. The
// program runs on the delivered catalogue as it is started for a user, and `drive` is
// called from its event loop once the main window is up; it saves into outputDirectory and
// clears `saved` on a failure. The exit code is 0 only after a normal close with every
// picture saved, 2 for a wrong call.

#include <cstdio>

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include "catalogue/delivered.h"
#include "startup.h"

inline int runScreenshotDriver(int argc, char *argv[], QString &outputDirectory, void (*drive)(), const bool &saved)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    outputDirectory = QString::fromLocal8Bit(argv[1]);
    static void (*pending)() = nullptr; // a pre-routine takes no context
    pending = drive;
    qAddPreRoutine([] { QTimer::singleShot(0, pending); });
    int programArgc = 1;
    const int result = runBalkosbor(programArgc, argv, catalogue::deliveredBlock());
    return result == 0 && saved ? 0 : 1;
}
