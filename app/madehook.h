#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QString>

// What a window's attach function was given to run on the window once it is made. The
// window is made later, on first use, so the hook waits as a named child of the main window.
template <class Window> class MadeHook : public QObject {
public:
    MadeHook(const QString &name, std::function<void(Window &)> made, QObject *parent)
        : QObject(parent), made_(std::move(made))
    {
        setObjectName(name);
    }

    // Runs the hook called name that parent holds, if any, on window.
    static void run(QObject &parent, const QString &name, Window &window)
    {
        if (auto *hook = dynamic_cast<MadeHook *>(parent.findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
            hook && hook->made_)
            hook->made_(window);
    }

private:
    std::function<void(Window &)> made_;
};
