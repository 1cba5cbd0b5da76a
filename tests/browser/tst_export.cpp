// Copy, save and tooltips of the grid on the delivered catalogue, driven with keys, real
// right clicks on the grid, its context menu and the save dialog, under the ru_RU and C
// locales.

#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/sectiontable.h"
#include "mainwindowdriver.h"
#include "fulltextdelegate.h"
#include "modaldialogs.h"
#include "filesystemfacts.h"

namespace {

const QString columnBeams = QStringLiteral("Двутавры колонные по ГОСТ 26020-83");
const QString seamlessTubes = QStringLiteral("Тpубы стальные бесшовные горячедеформированные по ГОСТ 8732-78");

QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// A CSV file read back as RFC 4180 has it: fields split at the separator, quoted fields
// may hold separators, quotes (doubled) and line breaks, records end with CRLF.
// Anything else (a bare quote, a missing CRLF) is an error.
QList<QStringList> parseCsv(const QString &text, QChar separator, QString *error)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the current field was quoted
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'"' || c == u'\r' || c == u'\n' || wasQuoted) {
            *error = QStringLiteral("unexpected character %1 at %2").arg(c).arg(i);
            return {};
        } else {
            field += c;
        }
    }
    if (quoted || !field.isEmpty() || !record.isEmpty())
        *error = QStringLiteral("the last record is not ended by CRLF");
    return records;
}

// The cells of an HTML table, row by row, as text.
QList<QStringList> parseHtmlTable(const QString &html)
{
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t([hd])>(.*?)</t\\1>"));
    QList<QStringList> rows;
    for (const QRegularExpressionMatch &r : row.globalMatch(html)) {
        QStringList cells;
        for (const QRegularExpressionMatch &c : cell.globalMatch(r.captured(1)))
            cells << QTextDocumentFragment::fromHtml(c.captured(2)).toPlainText();
        rows << cells;
    }
    return rows;
}

QList<QStringList> parseTabSeparated(const QString &text)
{
    QList<QStringList> rows;
    QStringList lines = text.split(u'\n');
    if (lines.value(lines.size() - 1).isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        rows << line.split(u'\t');
    return rows;
}

} // namespace

class ExportTest : public QObject, private WindowDriver {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    QLocale systemLocale_;

    // The visible columns in visual order, as logical indexes.
    QList<int> shownColumns() const
    {
        QList<int> columns;
        const QHeaderView *captions = grid()->horizontalHeader();
        for (int visual = 0; visual < captions->count(); ++visual)
            if (!captions->isSectionHidden(captions->logicalIndex(visual)))
                columns << captions->logicalIndex(visual);
        return columns;
    }

    // The short name the table of sections gives the standard of a visible row.
    QString standardOf(int row) const
    {
        const auto type = std::size_t(data().fieldIndex("Type"));
        const catalogue::SectionInfo *section = catalogue::sectionByType(data().text(std::size_t(row), type));
        return section == nullptr ? QString()
                                  : QString::fromUtf8(section->shortName.data(), qsizetype(section->shortName.size()));
    }

    // What the grid shows, as a copy must hold it: the rows' standard, then the captions,
    // then the rows' texts trimmed, the numbers' dots turned into `decimal`.
    QList<QStringList> expectedTable(int firstRow, int lastRow, const QString &decimal) const
    {
        QList<QStringList> table;
        const QList<int> columns = shownColumns();
        QStringList captions{"Стандарт"};
        for (int column : columns)
            captions << grid()->model()->headerData(column, Qt::Horizontal).toString();
        table << captions;
        const int designation = form_->columnByField("Marka")->logicalIndex();
        for (int row = firstRow; row <= lastRow; ++row) {
            QStringList cells{standardOf(row)};
            for (int column : columns) {
                QString text = grid()->model()->index(row, column).data().toString().trimmed();
                if (column != designation)
                    text.replace(u'.', decimal);
                cells << text;
            }
            table << cells;
        }
        return table;
    }

    QMenu *openGridMenu(int row) const
    {
        click(grid()->viewport(), cellCentre(row, form_->columnByField("Marka")->logicalIndex()), Qt::RightButton);
        QMenu *menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr); }();
        return menu;
    }

    static QAction *entry(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    static void choose(QMenu *menu, const QString &text)
    {
        QAction *action = entry(menu, text);
        QVERIFY2(action != nullptr, qPrintable(text));
        QVERIFY(action->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    void setLocale(const QString &name) { QLocale::setDefault(name == "C" ? QLocale::c() : russian()); }

    // Saves the table through the context menu and the dialog, choosing `path`; returns
    // the name the dialog suggested.
    QString saveThroughDialog(const QString &path)
    {
        QString suggested;
        testsupport::ModalAnswers answers;
        answers.then<QFileDialog>([&](QFileDialog *dialog) {
            // Typed over the suggested name, as a user does, into the focused field: the
            // dialog drops the folders that a path selects on its way only while the field
            // has the focus.
            QVERIFY(activateToStay(dialog));
            QLineEdit *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            name->setFocus();
            QTRY_VERIFY(name->hasFocus());
            suggested = name->text();
            name->selectAll();
            QTest::keyClicks(name, path);
            // The completer's list, if it popped up, would take the Return for itself.
            if (QCompleter *completer = name->completer(); completer != nullptr && completer->popup() != nullptr)
                completer->popup()->hide();
            QTest::keyClick(name, Qt::Key_Return);
        });
        choose(openGridMenu(0), "Сохранить таблицу…");
        [&] { QTRY_VERIFY(answers.done()); }();
        return suggested;
    }

    // Makes the window active until it stays so. A desktop activates a new modal window and
    // the offscreen platform leaves it to us; Wine may hand the activation back to the window
    // behind just after the new one took it.
    static bool activateToStay(QWidget *window)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window)
                && !QTest::qWaitFor([window] { return !window->isActiveWindow(); }, 300))
                return true;
        }
        return false;
    }

    static QString toolTipAt(QWidget *widget, QPoint pos)
    {
        QToolTip::hideText(); // it fades out
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return QStringLiteral("a tooltip that does not go");
        QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000))
            return {};
        return QToolTip::text();
    }

private slots:
    void initTestCase()
    {
        systemLocale_ = QLocale();
        // The tests answer Qt's own file dialog; a platform's native one is out of their reach.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        setForm(form_.get());
        QVERIFY(testsupport::showActive(form_.get()));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        QToolTip::hideText();
        form_.reset();
        QLocale::setDefault(systemLocale_);
    }

    void copyAfterColumnDrag_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("secondRow"); // the row of 20К2, as copied
        QTest::newRow("ru_RU")
            << "ru_RU"
            << ","
            << "ГОСТ 26020-83 К\t20,00\t20К2\t46,87\t19,80\t0,7000\t1,150\t1,300\t59,70\t4421,6\t446,62\t"
               "247,41\t8,606\t1534,5\t153,45\t115,00\t5,070\t28,96";
        QTest::newRow("C")
            << "C"
            << "."
            << "ГОСТ 26020-83 К\t20.00\t20К2\t46.87\t19.80\t0.7000\t1.150\t1.300\t59.70\t4421.6\t446.62\t"
               "247.41\t8.606\t1534.5\t153.45\t115.00\t5.070\t28.96";
    }

    void copyAfterColumnDrag()
    {
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, secondRow);
        setLocale(locale);
        clickNode(columnBeams);
        dragColumn(form_->columnByField("B")->logicalIndex(), 0);
        QCOMPARE(form_->columnByField("B")->visualIndex(), 0);

        clickGridRow(1);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasText() && copied->hasHtml());
        const QList<QStringList> row = parseTabSeparated(copied->text());
        QCOMPARE(row, expectedTable(1, 1, decimal));
        QCOMPARE(row[0].mid(0, 5), (QStringList{"Стандарт", "b, см", "Марка", "P, кг/м", "h, см"}));
        QCOMPARE(row[1].join(u'\t'), secondRow);
        QCOMPARE(parseHtmlTable(copied->html()), row);

        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QList<QStringList> table = parseTabSeparated(QGuiApplication::clipboard()->mimeData()->text());
        QCOMPARE(table.size(), 1 + 18);
        QCOMPARE(table, expectedTable(0, 17, decimal));
        QCOMPARE(table[2], row[1]);
        QCOMPARE(parseHtmlTable(QGuiApplication::clipboard()->mimeData()->html()), table);
        QCOMPARE(data().current(), std::size_t(1)); // copying moves nothing
    }

    // Hidden columns are left out; the caption of B is the one shown.
    void copyOfARoundTubeView()
    {
        setLocale("ru_RU");
        clickNode(seamlessTubes);
        clickGridRow(0);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        const QList<QStringList> row = parseTabSeparated(QGuiApplication::clipboard()->text());
        QCOMPARE(row.size(), 2);
        QCOMPARE(row[0], (QStringList{"Стандарт", "Марка", "P, кг/м", "d, см", "s, см", "A, см2", "Ix, см4", "Wx, см3",
                                      "Sx, см3", "ix, см", "Iy, см4", "Wy, см3", "Sy, см3", "iy, см", "It, см4"}));
        QCOMPARE(row, expectedTable(0, 0, ","));
        QCOMPARE(row[1][0], QStringLiteral("ГОСТ 8732-78"));
        QCOMPARE(row[1][1], QStringLiteral("25x2.5")); // a designation keeps its dot
    }

    void menuOffersTheEntriesAndThenTheAddedOnes()
    {
        clickNode(columnBeams);
        QMenu *menu = openGridMenu(2);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? "|" : action->text());
        QCOMPARE(texts,
                 (QStringList{"Копировать строку", "Копировать таблицу", "Копировать с точкой", "Сохранить таблицу…"}));
        QCOMPARE(entry(menu, "Копировать строку")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(entry(menu, "Копировать таблицу")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

        QAction card(QStringLiteral("Карточка профиля"));
        int shown = 0;
        connect(&card, &QAction::triggered, this, [&] { shown = int(data().current()); });
        {
            QAction list(QStringLiteral("Добавить в список"));
            form_->addGridAction(&card);
            form_->addGridAction(&list);
            menu = openGridMenu(2);
            texts.clear();
            for (const QAction *action : menu->actions())
                texts << (action->isSeparator() ? "|" : action->text());
            QCOMPARE(texts, (QStringList{"Копировать строку", "Копировать таблицу", "Копировать с точкой",
                                         "Сохранить таблицу…", "|", "Карточка профиля", "Добавить в список"}));
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        // A deleted action leaves the menu; the right click made its row current first.
        menu = openGridMenu(4);
        QCOMPARE(menu->actions().size(), 6);
        choose(menu, "Карточка профиля");
        QCOMPARE(shown, 4);
    }

    void copyWithDotFromTheMenu()
    {
        setLocale("ru_RU");
        clickNode(columnBeams);
        dragColumn(form_->columnByField("It")->logicalIndex(), 1);
        choose(openGridMenu(3), "Копировать с точкой");
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        const QList<QStringList> table = parseTabSeparated(copied->text());
        QCOMPARE(table, expectedTable(0, 17, "."));
        QCOMPARE(table[0].mid(0, 3), (QStringList{"Стандарт", "Марка", "It, см4"}));
        QCOMPARE(parseHtmlTable(copied->html()), table);

        choose(openGridMenu(3), "Копировать строку");
        QCOMPARE(parseTabSeparated(QGuiApplication::clipboard()->text()), expectedTable(3, 3, ","));
    }

    // A category empties the grid: nothing to copy or save.
    void emptyGridCopiesNothing()
    {
        clickNode(columnBeams);
        clickNode("Двутавры");
        QCOMPARE(grid()->model()->rowCount(), 0);
        QGuiApplication::clipboard()->setText("kept");
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        click(grid()->viewport(), QPoint(100, 100), Qt::RightButton);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        for (const QAction *action : menu->actions())
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    void csvRoundTrip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("standard"); // empty: the whole catalogue
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("ru_RU") << "ru_RU" << columnBeams << columnBeams + ".csv"
                               << ";"
                               << ",";
        QTest::newRow("C") << "C" << columnBeams << columnBeams + ".csv"
                           << ","
                           << ".";
        QTest::newRow("a name made safe") << "ru_RU"
                                          << "Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>"
                                          << "Трубчатые балки круглой формы сечения по EN 10219 _РАУТАРУУККИ_.csv"
                                          << ";"
                                          << ",";
        QTest::newRow("no filter: every row") << "C"
                                              << ""
                                              << "Каталог профилей.csv"
                                              << ","
                                              << ".";
    }

    void csvRoundTrip()
    {
        QFETCH(QString, locale);
        QFETCH(QString, standard);
        QFETCH(QString, suggested);
        QFETCH(QString, separator);
        QFETCH(QString, decimal);
        setLocale(locale);
        if (!standard.isEmpty())
            clickNode(standard);
        dragColumn(form_->columnByField("P")->logicalIndex(), 0);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("table.csv");

        QCOMPARE(saveThroughDialog(path), suggested);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QString error;
        const QList<QStringList> records = parseCsv(QString::fromUtf8(bytes.mid(3)), separator[0], &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const int rows = grid()->model()->rowCount();
        QCOMPARE(std::size_t(rows), standard.isEmpty() ? data().totalCount() : data().recordCount());
        QCOMPARE(records, expectedTable(0, rows - 1, decimal));
        QCOMPARE(records[0].mid(0, 2), (QStringList{"Стандарт", "P, кг/м"}));
        // The captions hold commas: quoted in the comma dialect only.
        QCOMPARE(bytes.mid(3).startsWith(("Стандарт" + separator + "\"P, кг/м\"").toUtf8()), separator == ",");
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"table.csv"});
    }

    // A failure root cannot get round: the chosen folder is a file. Then, for other
    // users, a read-only folder.
    void failedSaveLeavesNoFile_data()
    {
        QTest::addColumn<QString>("within"); // the chosen file's folder, under a temporary one
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file as the folder") << "file"
                                              << "Not a directory";
        QTest::newRow("a read-only folder") << "read-only"
                                            << "Permission denied";
    }

    void failedSaveLeavesNoFile()
    {
        QFETCH(QString, within);
        QFETCH(QString, reason);
        if (within == "read-only" && !readOnlyFoldersHold())
            QSKIP("no folder is read-only for this process");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir root(folder.path());
        QFile file(root.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(root.mkdir("read-only"));
        QVERIFY(QFile::setPermissions(root.filePath("read-only"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString path = root.filePath(within + "/table.csv");

        clickNode(columnBeams);
        QString shown;
        testsupport::ModalAnswers boxes;
        boxes.then<QMessageBox>([&](QMessageBox *box) {
            shown = box->text();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->accept();
        });
        saveThroughDialog(path);
        QTRY_VERIFY(boxes.done());
        QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
        if (posixReasons())
            QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"file", "read-only"}));
        QCOMPARE(QDir(root.filePath("read-only")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QFileInfo(root.filePath("file")).size(), 0);
        QFile::setPermissions(root.filePath("read-only"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void captionToolTips()
    {
        QHeaderView *captions = grid()->horizontalHeader();
        auto captionCentre = [&](const char *field) {
            const int logical = form_->columnByField(field)->logicalIndex();
            grid()->scrollTo(grid()->model()->index(grid()->currentIndex().row(), logical)); // in view
            return QPoint(captions->sectionViewportPosition(logical) + captions->sectionSize(logical) / 2,
                          captions->height() / 2);
        };
        QCOMPARE(toolTipAt(captions->viewport(), captionCentre("Sx")),
                 QStringLiteral("Sx — статический момент полусечения относительно оси x, см³"));
        QCOMPARE(toolTipAt(captions->viewport(), captionCentre("It")),
                 QStringLiteral("It — момент инерции при кручении, см⁴"));
        QCOMPARE(toolTipAt(captions->viewport(), captionCentre("B")), QStringLiteral("b — ширина сечения, см"));
        clickNode(seamlessTubes);
        QCOMPARE(toolTipAt(captions->viewport(), captionCentre("B")), QStringLiteral("d — наружный диаметр трубы, см"));
        // Every caption the grid can show has its text.
        for (int logical = 0; logical < grid()->model()->columnCount(); ++logical)
            QVERIFY(!grid()->model()->headerData(logical, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    }

    // Hovering a leaf tells the standard, its size count and where its dimensions came from;
    // an empty standard says why it is empty, and a click on it still empties the grid.
    void leafToolTips_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("column I-beams")
            << columnBeams
            << QStringList{columnBeams,
                           "ГОСТ 26020-83 «Двутавры стальные горячекатаные с параллельными гранями полок. Сортамент», "
                           "1983; действует.",
                           "Размеров: 18 (в перечне разделов — 18).",
                           "Источник размеров: открытая сводка сортамента, сверена со второй сводкой."};
        QTest::newRow("equal angles: more sizes than listed, and inferred radii")
            << "Уголки равнополочные по ГОСТ 8509-93"
            << QStringList{"Уголки равнополочные по ГОСТ 8509-93",
                           "ГОСТ 8509-93 «Уголки стальные горячекатаные равнополочные. Сортамент», 1993; действует.",
                           "Размеров: 121 (в перечне разделов — 119)."};
        QTest::newRow("a standard beyond the list of sections")
            << "Швеллеры с уклоном полок UPN по EN 10365"
            << QStringList{"Швеллеры с уклоном полок UPN по EN 10365",
                           "EN 10365 «Швеллеры, двутавры и широкополочные двутавры стальные горячекатаные. Размеры и "
                           "масса», 2017; действует.",
                           "Размеров: 18 (раздел добавлен сверх перечня)."};
        QTest::newRow("an empty standard")
            << "Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76"
            << QStringList{
                   "Швеллеры тонкостенные с узкими полками по ТУ 14-2-204-76", "ТУ 14-2-204-76, 1976; сведений нет.",
                   "Профилей нет: размеры этой таблицы недоступны, поэтому список пуст (в перечне разделов — 9).",
                   "Источник размеров: таблица размеров не найдена.", "Принято: размеры не найдены, профилей нет."};
    }

    void leafToolTips()
    {
        QFETCH(QString, standard);
        QFETCH(QStringList, lines);
        QTreeWidgetItem *leaf = node(standard);
        QVERIFY(leaf != nullptr);
        leaf->parent()->setExpanded(true);
        const QString shown = toolTipAt(tree()->viewport(), nodeCentre(leaf));
        QStringList paragraphs = QTextDocumentFragment::fromHtml(shown).toPlainText().split(u'\n');
        paragraphs.removeAll(QString());
        QCOMPARE(paragraphs.mid(0, lines.size()), lines);
        // The count is the rows a click shows.
        clickNode(standard);
        const QString count = QString::number(grid()->model()->rowCount());
        QVERIFY2(
            paragraphs[2].startsWith(grid()->model()->rowCount() == 0 ? "Профилей нет" : "Размеров: " + count + " "),
            qPrintable(paragraphs[2]));
    }

    // One designation in two standards: the copy names which one its row is of.
    void copyNamesTheStandard_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("ГОСТ 26020-83") << "Двутавры нормальные (Б) по ГОСТ 26020-83"
                                       << "20Б1"
                                       << "ГОСТ 26020-83 Б";
        QTest::newRow("СТО АСЧМ 20-93") << "Двутавры нормальные (Б) по СТО АСЧМ 20-93"
                                        << "20Б1"
                                        << "СТО АСЧМ 20-93 Б";
        QTest::newRow("an angle") << "Уголки равнополочные по ГОСТ 8509-93"
                                  << "20x20x3"
                                  << "ГОСТ 8509-93";
    }

    void copyNamesTheStandard()
    {
        QFETCH(QString, standard);
        QFETCH(QString, designation);
        QFETCH(QString, shortName);
        setLocale("C");
        clickNode(standard);
        clickGridRow(0);
        for (int row = 0; row < grid()->model()->rowCount() && cell(row, "Marka") != designation; ++row)
            QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(cell(grid()->currentIndex().row(), "Marka"), designation);
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        const QList<QStringList> copied = parseTabSeparated(QGuiApplication::clipboard()->text());
        QCOMPARE(copied.size(), 2);
        QCOMPARE(copied[0].mid(0, 2), (QStringList{"Стандарт", "Марка"}));
        QCOMPARE(copied[1].mid(0, 2), (QStringList{shortName, designation}));
        QCOMPARE(parseHtmlTable(QGuiApplication::clipboard()->mimeData()->html()), copied);
        // The grid itself keeps its columns.
        QCOMPARE(grid()->model()->columnCount(), int(gridColumnLayout().size()));
        QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Марка"));
    }

    // A number is never cut: its column widens to the longest text of the rows shown, never
    // narrower than its stored width; the designation keeps its width.
    void numbersAreNeverCut_data()
    {
        QTest::addColumn<QString>("standard"); // empty: the whole catalogue, as at start-up
        QTest::addColumn<QString>("widened");  // a column wider than stored, or none
        QTest::newRow("whole catalogue") << ""
                                         << "Ix";
        QTest::newRow("ГОСТ 8732") << seamlessTubes << "Wx";
        QTest::newRow("column beams: every column back to its width") << columnBeams << "";
    }

    void numbersAreNeverCut()
    {
        QFETCH(QString, standard);
        QFETCH(QString, widened);
        if (!standard.isEmpty()) {
            // After the widest of all, so that a column must narrow again.
            clickNode(seamlessTubes);
            clickNode(standard);
        }
        const auto *delegate = qobject_cast<const FullTextDelegate *>(grid()->itemDelegate());
        QVERIFY(delegate != nullptr);
        const QAbstractItemModel *model = grid()->model();
        QVERIFY(model->rowCount() > 0);
        int total = 0;
        for (const GridColumnSpec &spec : gridColumnLayout()) {
            GridColumn *column =
                form_->columnByField(QString::fromUtf8(spec.field.data(), qsizetype(spec.field.size())));
            const bool wider = column->width() > spec.width;
            QVERIFY2(column->width() >= spec.width, spec.field.data());
            if (column->field() == widened)
                QVERIFY(wider);
            if (column->field() == "Marka")
                QVERIFY2(!wider, spec.field.data());
#ifndef Q_OS_WIN
            // With this machine's fonts no text of the column beams needs more than its column.
            if (widened.isEmpty())
                QVERIFY2(!wider, spec.field.data());
#endif
            total += column->isVisible() ? column->width() : 0;
            if (!column->isVisible() || column->field() == "Marka")
                continue;
            bool fitsTightly = false;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column->logicalIndex());
                QVERIFY2(!delegate->isCut(grid(), index), qPrintable(column->field() + " " + index.data().toString()));
                const QString text = index.data().toString();
                fitsTightly = fitsTightly
                              || delegate->columnWidthFor(grid(), index, grid()->fontMetrics().horizontalAdvance(text))
                                     >= column->width() - 3;
            }
            // Widened no further than its widest text needs, so back to its own width after a
            // wider standard. Whether a text that just fits widens its column by the pixel of
            // the measuring's slack depends on the font (under Wine, column beams' A does).
            QVERIFY2(!wider || fitsTightly, spec.field.data());
        }
        // The window keeps its size; the grid scrolls sideways when its columns need it.
        QCOMPARE(form_->size(), QSize(984, 521));
        QCOMPARE(grid()->geometry(), QRect(8, 224, 969, 289));
        QCOMPARE(grid()->horizontalScrollBar()->maximum() > 0, total > grid()->viewport()->width());
    }

    // The issue as seen: ГОСТ 8732's 550x60 showed Wx «1023…» for 10231.28.
    void widestTubeShowsItsNumbersWhole()
    {
        clickNode(seamlessTubes);
        clickGridRow(0);
        int row = 0;
        while (row < grid()->model()->rowCount() && cell(row, "Marka") != "550x60")
            ++row;
        QCOMPARE(cell(row, "Wx"), QStringLiteral("10231.28"));
        for (const char *field : {"Wx", "Ix", "A"}) {
            const int column = form_->columnByField(field)->logicalIndex();
            grid()->scrollTo(grid()->model()->index(row, column));
            QCOMPARE(toolTipAt(grid()->viewport(), cellCentre(row, column)), QString());
        }
    }

    // Cut short by the user, a number shows its whole text as its tooltip; a text that fits has none.
    void cutShortCellShowsItsWholeText()
    {
        clickNode(seamlessTubes);
        clickGridRow(0);
        QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
        const int last = grid()->model()->rowCount() - 1;
        QCOMPARE(grid()->currentIndex().row(), last);
        QCOMPARE(cell(last, "Marka"), QStringLiteral("550x75"));
        const int moment = form_->columnByField("Ix")->logicalIndex();
        const QString whole = cell(last, "Ix");
        QCOMPARE(whole, QStringLiteral("323516.55"));
        QCOMPARE(toolTipAt(grid()->viewport(), cellCentre(last, moment)), QString());
        QCOMPARE(toolTipAt(grid()->viewport(), cellCentre(last, form_->columnByField("Marka")->logicalIndex())),
                 QString());
        form_->columnByField("Ix")->setWidth(40);
        QVERIFY(grid()->fontMetrics().horizontalAdvance(whole) > grid()->columnWidth(moment));
        QCOMPARE(toolTipAt(grid()->viewport(), cellCentre(last, moment)), whole);
    }
};

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
