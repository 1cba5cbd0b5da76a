#pragma once

#include <functional>

#include <QApplication>

class QMessageBox;

// The application object. What an event handler throws is caught here, shown in a
// message box and the event loop goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Qt's own texts (the buttons of message boxes, the file and print dialogs) in Russian,
    // whatever the system's language. The translation is looked for beside the program
    // (its translations folder, then its own; the Windows packages carry it there), then
    // in Qt's. Returns the file installed; empty, changing nothing, when none is found.
    QString installQtTranslation();

    // Shows an error the way every escaping error is shown: the application's title as
    // caption, a critical icon, an OK button, and the message with a full stop appended
    // when it is not empty and its last character sorts after ".". Returns when the user
    // has closed the box.
    static void showError(const QString &message);

    // The text showError() puts in the box for a message.
    static QString errorText(const QString &message);

    // Called with each error box right before it is shown: lets a test read and close it.
    using MessageBoxHook = std::function<void(QMessageBox &)>;
    static void setMessageBoxHook(MessageBoxHook hook);
};
