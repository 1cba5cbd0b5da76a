#pragma once

#include <QString>

class QWidget;

// Asks where to save a file, in the platform's save dialog: `folder` to start in (the
// user's documents, or home, when empty or missing), `fileName` suggested, `filters` as
// QFileDialog takes them and `suffix` added to a name typed without one. A file that
// exists is replaced only once the user has agreed. Returns the chosen path, or an empty
// text when the user cancels.
//
// The program keeps no settings: Qt's file dialog saves its history in the user's
// QtProject settings, so user-scope settings are sent where they cannot be written (on
// Windows the registry still takes them).
QString askSaveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                        const QString &filters, const QString &suffix);

// Asks for a file to open, in the platform's open dialog, keeping no settings either:
// `folder` to start in as above. An empty text when the user cancels.
QString askOpenFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filters);
