#pragma once

// What a test of failing file writes can count on where it runs.

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Whether a folder can be made read-only for this process: root writes into any folder, and
// Windows does not stop files being made in a folder marked read-only.
inline bool readOnlyFoldersHold()
{
#ifdef Q_OS_UNIX
    return ::geteuid() != 0;
#else
    return false;
#endif
}

// Whether a failure's reason is the C library's text ("No such file or directory"); Windows
// words its reasons its own way.
inline bool posixReasons()
{
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}
