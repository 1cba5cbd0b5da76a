/*
 * Keeps the event loop going when a handler throws: notify() catches the exception and shows its
 * text through showError(), which hands its critical box to the test hook, if one is set, before
 * exec().
 */
#include "application.h"

#include <exception>

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace {
Application::MessageBoxHook &messageBoxHook()
{
    static Application::MessageBoxHook hook;
    return hook;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QString());
    }
    return false;
}

QString Application::installQtTranslation()
{
    const QString program = applicationDirPath();
    auto *translator = new QTranslator(this);
    // The first folder holding qtbase_ru wins. The translator is parented to the application and
    // is deleted when no folder has the file.
    for (const QString &folder :
         {program + QStringLiteral("/translations"), program, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            installTranslator(translator);
            return translator->filePath();
        }
    }
    delete translator;
    return {};
}

QString Application::errorText(const QString &message)
{
    // For example, "Нет файла" gains a stop, while "Готово!" stays as it is because '!' sorts
    // before '.'.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), errorText(message),
                    QMessageBox::Ok);
    if (messageBoxHook())
        messageBoxHook()(box);
    box.exec();
}

void Application::setMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook() = std::move(hook);
}
