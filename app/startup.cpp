#include "startup.h"

#include <exception>

#include <QIcon>

#include "application.h"
#include "selectionwiring.h"
#include "tfabout.h"
#include "tform1.h"

int runBalkosbor(int &argc, char **argv, std::span<const std::byte> catalogueBlock)
{
    Application app(argc, argv);
    Application::setApplicationDisplayName(QStringLiteral("Балкосбор 1.2"));
    Application::setDesktopFileName(QStringLiteral("org.example.Balkosbor"));
    Application::setWindowIcon(QIcon(QStringLiteral(":/balkosbor.svg")));
    try {
        TForm1 Form1(catalogueBlock);
        auto *FAbout = new TFAbout(&Form1); // hidden; lives as long as the main window
        Form1.setAboutWindow(FAbout);
        attachSelectionWindow(Form1); // the window is made when first asked for
        Form1.show();
        return Application::exec();
    } catch (const std::exception &error) {
        Application::showError(QString::fromUtf8(error.what()));
    } catch (...) {
        Application::showError(QString());
    }
    return 1;
}
