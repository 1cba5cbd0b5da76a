/*
 * Runs a modal QFileDialog to save or open one file and returns the first selected path, or an
 * empty string on cancel. Each call first points user-scope native settings at an unwritable path,
 * then starts the dialog in a folder that exists.
 */
#include "savedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

namespace {

void keepNoSettings()
{
    // The dialog's own settings are native-format, user-scope ones. No one can make a
    // folder under a device file, root included, so nothing is written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/settings"));
}

QString startFolder(const QString &folder)
{
    // Falls back in order: the given folder, then the writable documents location, then the home
    // path. For example, a remembered folder that was since deleted opens in documents.
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

QString askSaveFileName(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                        const QString &filters, const QString &suffix)
{
    keepNoSettings();
    QFileDialog dialog(parent, title, startFolder(folder), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string if an accepted dialog lists no file.
    return dialog.selectedFiles().value(0);
}

QString askOpenFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filters)
{
    keepNoSettings();
    QFileDialog dialog(parent, title, startFolder(folder), filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
