#include "startup.h"

#include <exception>

#include <QIcon>

#include "application.h"
#include "icons.h"
#include "programversion.h"
#include "programwindows.h"
#include "tfabout.h"
#include "tform1.h"

int runBalkosbor(int &argc, char **argv, std::span<const std::byte> catalogueBlock)
{
    Application app(argc, argv);
    app.installQtTranslation();
    Application::setApplicationDisplayName(QStringLiteral(BALKOSBOR_TITLE));
    Application::setDesktopFileName(QStringLiteral("org.example.Balkosbor"));
    Application::setWindowIcon(icons::program());
    try {
        TForm1 Form1(catalogueBlock);
        auto *FAbout = new TFAbout(&Form1); // hidden; lives as long as the main window
        Form1.setAboutWindow(FAbout);
        // The other windows are made when first asked for, so start-up does not pay for them.
        new ProgramWindows(Form1); // owned by the main window
        Form1.show();
        return Application::exec();
    } catch (const std::exception &error) {
        Application::showError(QString::fromUtf8(error.what()));
    } catch (...) {
        Application::showError(QString());
    }
    return 1;
}
