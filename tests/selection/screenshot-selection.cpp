// Saves pictures of the «Подбор сечения» window for the documentation: opened from the
// main window with Ctrl+Shift+F on the delivered catalogue, bounds typed with keys.
// Usage: selection-screenshot OUTPUT-DIRECTORY

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "selectionwindow.h"
#include "selectionwiring.h"
#include "tform1.h"

namespace {

void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

bool save(QWidget *window, const QString &directory, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(directory).filePath(name);
    const bool ok = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: selection-screenshot OUTPUT-DIRECTORY\n");
        return 2;
    }
    TForm1 main(catalogue::deliveredBlock());
    attachSelectionWindow(main);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.showSection(catalogue::utf8ToCp1251("Двутавры нормальные (Б) по ГОСТ 26020-83"));
    QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    SelectionWindow *window = selectionWindow(main);
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    QLineEdit *moment = window->findChild<QLineEdit *>("momentEdit");
    type(moment, QStringLiteral("100"));
    type(window->boundBox("H", false), QStringLiteral("400"));
    bool ok = save(window, argv[1], "selection.png");

    type(moment, QString());
    type(window->boundBox("H", false), QString());
    type(window->boundBox("Wx", true), QStringLiteral("50000"));
    type(window->boundBox("A", false), QStringLiteral("12,5,"));
    ok = save(window, argv[1], "selection-no-match.png") && ok;
    return ok ? 0 : 1;
}
