// Saves pictures of the «Подбор сечения» window for the documentation: opened from the
// main window with Ctrl+Shift+F on the delivered catalogue, bounds and loads typed with keys.
// Usage: selection-screenshot OUTPUT-DIRECTORY

#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QSplitter>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "selectionwindow.h"
#include "programwindows.h"
#include "tform1.h"
#include "windowdriver.h"

namespace {

void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void choose(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
}

bool save(QWidget *window, const QString &directory, const QString &name)
{
    return testsupport::savePicture(window, QDir(directory).filePath(name));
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
    auto *windows = new ProgramWindows(main); // owned by the main window
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.showSection(catalogue::utf8ToCp1251("Двутавры нормальные (Б) по ГОСТ 26020-83"));
    QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    SelectionWindow *window = windows->selection();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    const auto box = [window](const char *name) { return window->findChild<QLineEdit *>(name); };
    // The offscreen screen (800×800) is narrower than the window: it opened made smaller.
    // The pictures show it as a 1920×1080 screen opens it.
    window->resize(1200, 650);
    QApplication::processEvents();
    window->findChild<QSplitter *>("splitter")->setSizes({330, 850});
    QComboBox *kind = window->findChild<QComboBox *>("kindCombo");
    // A beam: M = 100 kN·m, braced, with h ≤ 400 mm.
    choose(kind, QStringLiteral("Изгибаемый (ось x)"));
    type(box("momentEdit"), QStringLiteral("100"));
    type(window->boundBox("H", false), QStringLiteral("400"));
    bool ok = save(window, argv[1], "selection.png");

    // A column 6 m long under 2000 kN in С255, on a laptop's screen.
    type(window->boundBox("H", false), QString());
    choose(kind, QStringLiteral("Центрально сжатый"));
    type(box("forceEdit"), QStringLiteral("2000"));
    type(box("lxEdit"), QStringLiteral("6"));
    type(box("lyEdit"), QStringLiteral("6"));
    const QSize size = window->size();
    window->resize(1366, 740);
    ok = save(window, argv[1], "selection-check.png") && ok;
    window->resize(size);

    // A frame column: N = 600 kN with Mx = 80 kN·m, 4.2 m, С255, a main column's λu.
    choose(kind, QStringLiteral("Внецентренное сжатие (N и Mx)"));
    type(box("forceEdit"), QStringLiteral("600"));
    type(box("momentEdit"), QStringLiteral("80"));
    type(box("lxEdit"), QStringLiteral("4,2"));
    type(box("lyEdit"), QStringLiteral("4,2"));
    window->resize(1366, 740);
    ok = save(window, argv[1], "selection-beam-column.png") && ok;
    window->resize(size);
    type(box("momentEdit"), QString());

    choose(kind, QStringLiteral("Без проверки"));
    type(window->boundBox("Wx", true), QStringLiteral("50000"));
    type(window->boundBox("A", false), QStringLiteral("12,5,"));
    ok = save(window, argv[1], "selection-no-match.png") && ok;

    // A truss web strut of two angles on a 10 mm gusset: 150 kN, 2.5 m, γc 0.8; the pairs alone.
    type(window->boundBox("Wx", true), QString());
    type(window->boundBox("A", false), QString());
    auto *scope = window->findChild<QTreeWidget *>("scopeTree");
    for (int i = 0; i < scope->topLevelItemCount(); ++i) {
        QTreeWidgetItem *entry = scope->topLevelItem(i);
        entry->setCheckState(0, entry->text(0) == QStringLiteral("Составные сечения") ? Qt::Checked : Qt::Unchecked);
        if (entry->checkState(0) == Qt::Checked)
            scope->scrollToItem(entry->child(entry->childCount() - 1));
    }
    choose(kind, QStringLiteral("Центрально сжатый"));
    type(box("forceEdit"), QStringLiteral("150"));
    type(box("lxEdit"), QStringLiteral("2,5"));
    type(box("lyEdit"), QStringLiteral("2,5"));
    if (auto *offer = window->findChild<QPushButton *>("trussWebGammaC"))
        offer->click();
    window->resize(1366, 740);
    ok = save(window, argv[1], "selection-pairs.png") && ok;
    return ok ? 0 : 1;
}
