// The texts of copies and saved tables, from tables written out here; no display needed.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "gridexport.h"
#include "../support/filesystemfacts.h"

using gridexport::Table;

namespace {

// Two rows of the column I-beams, with the columns in a dragged order (b before Марка)
// and the stored leading space of A.
Table beams()
{
    // Each cell in the A column keeps a leading space, so every export below must show it trimmed:
    // " 52.82" comes out as "52,82" with a comma decimal and as "52.82" with a dot.
    Table table;
    table.captions = {"b, см", "Марка", "P, кг/м", "A, см2"};
    // These flags run parallel to captions. Марка is not numeric, so "20К1" is never touched by
    // the decimal swap, while the other three columns are converted.
    table.numeric = {true, false, true, true};
    table.rows = {{"19.50", "20К1", "41.50", " 52.82"}, {"20.00", "20К2", "46.90", " 59.70"}};
    return table;
}

} // namespace

// QtTest runs each private slot as a test function. A slot with a matching _data slot runs once
// per newRow, and reads that row's columns through QFETCH.
class GridExportTest : public QObject {
    Q_OBJECT

private slots:
    void cellText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("comma");
        QTest::newRow("decimal") << "41.50" << true << "41,50";
        QTest::newRow("leading space") << " 1.130" << true << "1,130";
        QTest::newRow("spaces both sides") << "  0.2848 " << true << "0,2848";
        QTest::newRow("whole number") << "17532" << true << "17532";
        QTest::newRow("negative") << "-12.5" << true << "-12,5";
        // A column marked non-numeric keeps its dot even when the cell reads as a number, as "6.5"
        // shows.
        QTest::newRow("designation with a dot") << "10x1.0" << false << "10x1.0";
        QTest::newRow("number-like designation") << "6.5" << false << "6.5";
        // A numeric column converts only plain decimals. "1.2.3", an exponent, a trailing dot and
        // "P:1" are only trimmed.
        QTest::newRow("not a plain number") << "1.2.3" << true << "1.2.3";
        QTest::newRow("exponent stays") << "1e5" << true << "1e5";
        QTest::newRow("dot at the end") << "12." << true << "12.";
        QTest::newRow("text in a numeric column") << "P:1" << true << "P:1";
        QTest::newRow("empty") << "" << true << "";
        // A blank cell trims to empty, so with either decimal the result is "", which matches
        // stored.trimmed() in the second comparison.
        QTest::newRow("only spaces") << "   " << true << "";
    }

    void cellText()
    {
        QFETCH(QString, stored);
        QFETCH(bool, numeric);
        QFETCH(QString, comma);
        QCOMPARE(gridexport::cellText(stored, numeric, ","), comma);
        // With a dot, only the trimming is left.
        QCOMPARE(gridexport::cellText(stored, numeric, "."), stored.trimmed());
    }

    void tabSeparated()
    {
        // The header line comes first, then one line per row. Each line ends in "\n", the last one
        // too. Captions pass unchanged, keeping the comma of "b, см", while numeric cells are
        // trimmed and take the given decimal.
        QCOMPARE(gridexport::toTabSeparated(beams(), ","), QStringLiteral("b, см\tМарка\tP, кг/м\tA, см2\n"
                                                                          "19,50\t20К1\t41,50\t52,82\n"
                                                                          "20,00\t20К2\t46,90\t59,70\n"));
        QCOMPARE(gridexport::toTabSeparated(beams(), "."), QStringLiteral("b, см\tМарка\tP, кг/м\tA, см2\n"
                                                                          "19.50\t20К1\t41.50\t52.82\n"
                                                                          "20.00\t20К2\t46.90\t59.70\n"));
    }

    void tabSeparatedKeepsItsColumns()
    {
        Table table;
        table.captions = {"a\tb", "c"};
        table.numeric = {false, false};
        table.rows = {{"x\ny", "z\r\n"}, {"short row"}};
        // Tabs and line breaks inside a caption or cell become one space, so no field can add a
        // column or a line. "z\r\n" loses its trailing break, and the one-cell row is padded with
        // an empty field to keep both columns.
        QCOMPARE(gridexport::toTabSeparated(table, "."), QStringLiteral("a b\tc\nx y\tz\nshort row\t\n"));
    }

    void htmlTable()
    {
        QString html = gridexport::toHtml(beams(), ",");
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<tr><th>b, см</th><th>Марка</th><th>P, кг/м</th><th>A, см2</th></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>19,50</td><td>20К1</td><td>41,50</td><td>52,82</td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>20,00</td><td>20К2</td><td>46,90</td><td>59,70</td></tr>")));
        // Three rows in all, one header and two data rows, so no other tr is emitted.
        QCOMPARE(html.count(QStringLiteral("<tr>")), 3);

        // Markup characters in captions and cells must come out escaped: <, >, & and " become
        // entities.
        Table markup;
        markup.captions = {"<b>"};
        markup.numeric = {false};
        markup.rows = {{"Tom & \"Jerry\""}};
        html = gridexport::toHtml(markup, ".");
        QVERIFY(html.contains(QStringLiteral("<th>&lt;b&gt;</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>Tom &amp; &quot;Jerry&quot;</td>")));
    }

    void csvDialect_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimal");
        // Locales whose decimal is a comma, such as ru and de, get ";" as the separator so decimal
        // commas never meet the separator. C and en_US keep ",".
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << ";"
                               << ",";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << ";"
                               << ",";
        QTest::newRow("C") << QLocale::c() << ","
                           << ".";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << ","
                               << ".";
    }

    void csvDialect()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QFETCH(QString, decimal);
        const gridexport::CsvDialect dialect = gridexport::csvDialect(locale);
        // The separator is a single character, as the u',' in the dialects below shows, while the
        // decimal is a string, so it is wrapped before comparing.
        QCOMPARE(QString(dialect.separator), separator);
        QCOMPARE(dialect.decimal, decimal);
    }

    // Every CSV starts with the UTF-8 byte order mark and ends each line with CRLF. A dialect is
    // built as {separator, decimal}. In the comma dialect the quoted captions show that quoting
    // depends on the separator in use.
    void csv()
    {
        // Comma dialect: the captions hold the separator, so they are quoted.
        QCOMPARE(gridexport::toCsv(beams(), {u',', "."}),
                 QByteArray("\xEF\xBB\xBF")
                     + QStringLiteral("\"b, см\",Марка,\"P, кг/м\",\"A, см2\"\r\n"
                                      "19.50,20К1,41.50,52.82\r\n"
                                      "20.00,20К2,46.90,59.70\r\n")
                           .toUtf8());
        // Semicolon dialect: decimal commas need no quotes.
        QCOMPARE(gridexport::toCsv(beams(), {u';', ","}), QByteArray("\xEF\xBB\xBF")
                                                              + QStringLiteral("b, см;Марка;P, кг/м;A, см2\r\n"
                                                                               "19,50;20К1;41,50;52,82\r\n"
                                                                               "20,00;20К2;46,90;59,70\r\n")
                                                                    .toUtf8());
    }

    // Quoting rules under the ";" dialect: a field is quoted only when it holds the separator, a
    // double quote or a CR or LF. An inner quote is doubled, so 18" becomes "18""". Inner spaces
    // and the comma of the other dialect leave the field bare.
    void csvQuoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "20К1"
                               << "20К1";
        QTest::newRow("other dialect's separator") << "a,b"
                                                   << "a,b";
        QTest::newRow("separator") << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("quote") << "18\""
                               << "\"18\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("inner spaces kept") << "a  b"
                                           << "a  b";
    }

    void csvQuoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        Table table;
        table.captions = {"x", "y"};
        table.numeric = {false, false};
        table.rows = {{text, "z"}};
        // The expected bytes put the field into a fixed two-column template, so only the first
        // cell of the row varies.
        QCOMPARE(gridexport::toCsv(table, {u';', ","}),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("x;y\r\n%1;z\r\n").arg(field).toUtf8());
    }

    // With no rows the output is the byte order mark and the header line alone.
    void csvOfNoRowsIsTheHeader()
    {
        Table table = beams();
        table.rows.clear();
        QCOMPARE(gridexport::toCsv(table, {u';', ","}),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("b, см;Марка;P, кг/м;A, см2\r\n").toUtf8());
    }

    // writeFile returns an empty string on success. The second write must replace the whole file,
    // not append. The listing at the end shows that no temporary or backup file stays beside the
    // target.
    void writeFileReplacesWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("table.csv");
        QCOMPARE(gridexport::writeFile(path, "first\r\n"), QString());
        QCOMPARE(gridexport::writeFile(path, "second"), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"table.csv"});
    }

    // What fails for root as well, except where said.
    void writeFileFailsWithTheReason_data()
    {
        QTest::addColumn<QString>("path"); // under a folder holding "file" and "folder/"
        QTest::addColumn<QString>("reason");
        // needsNonRoot marks rows that rely on permission bits stopping this process; other rows
        // must fail for any user.
        QTest::addColumn<bool>("needsNonRoot");
        QTest::newRow("a folder at the path") << "folder"
                                              << "directory" << false;
        QTest::newRow("a file as the folder") << "file/table.csv"
                                              << "Not a directory" << false;
        QTest::newRow("a missing folder") << "missing/table.csv"
                                          << "No such file or directory" << false;
        QTest::newRow("a read-only folder") << "read-only/table.csv"
                                            << "Permission denied" << true;
        QTest::newRow("a file in a read-only folder") << "read-only/kept"
                                                      << "Permission denied" << true;
    }

    void writeFileFailsWithTheReason()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(bool, needsNonRoot);
        // Permission rows are skipped when readOnlyFoldersHold() reports that a read-only folder
        // does not stop this process.
        if (needsNonRoot && !readOnlyFoldersHold())
            QSKIP("no folder is read-only for this process");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir root(dir.path());
        QVERIFY(root.mkdir("folder"));
        QVERIFY(root.mkdir("read-only"));
        for (const char *name : {"file", "read-only/kept"}) {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        // Owner read and execute only: the folder can still be listed and entered, but nothing can
        // be created or removed in it.
        QVERIFY(QFile::setPermissions(root.filePath("read-only"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The listing records the name and size of every entry in the three folders. Any file left
        // behind, created or truncated by the failed write then shows up as a difference against
        // before.
        auto listing = [&root] {
            QStringList entries;
            for (const char *folder : {".", "folder", "read-only"})
                for (const QFileInfo &entry :
                     QDir(root.filePath(folder)).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                    entries << QStringLiteral("%1/%2 %3").arg(folder, entry.fileName()).arg(entry.size());
            return entries;
        };
        const QStringList before = listing();

        const QString error = gridexport::writeFile(root.filePath(path), "a whole table");
        QVERIFY(!error.isEmpty());
        // Reason texts are matched only when posixReasons() holds, since the expected strings are
        // POSIX error wording. Otherwise a non-empty error is enough.
        if (posixReasons())
            QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        QCOMPARE(listing(), before);
        // The existing file inside the read-only folder must still read "kept": a failed write
        // must neither truncate nor replace it.
        QFile kept(root.filePath("read-only/kept"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        // Write permission is given back so that QTemporaryDir can delete the tree when it goes
        // out of scope.
        QFile::setPermissions(root.filePath("read-only"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void csvFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Двутавры колонные по ГОСТ 26020-83"
                               << "Двутавры колонные по ГОСТ 26020-83.csv";
        QTest::newRow("star") << "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74*"
                              << "Двутавровые балки М для путей подвесного транспорта по ГОСТ 19425-74_.csv";
        QTest::newRow("angle brackets") << "Трубчатые балки круглой формы сечения по EN 10219 <РАУТАРУУККИ>"
                                        << "Трубчатые балки круглой формы сечения по EN 10219 _РАУТАРУУККИ_.csv";
        QTest::newRow("every refused character") << "a\\b/c:d*e?f\"g<h>i|j"
                                                 << "a_b_c_d_e_f_g_h_i_j.csv";
        QTest::newRow("control characters") << QString("a\x01"
                                                       "b\tc")
                                            << "a_b_c.csv";
        // Runs of spaces collapse to one. Spaces and dots are stripped from both ends, so ". a. ."
        // leaves "a".
        QTest::newRow("spaces") << "  a   b  "
                                << "a b.csv";
        QTest::newRow("dots and spaces at the ends") << ". a. ."
                                                     << "a.csv";
        // A title that is empty, or that leaves ".." after cleaning, falls back to the given
        // default name, here Каталог.
        QTest::newRow("parent directory") << ".."
                                          << "Каталог.csv";
        // A reserved device name gets "_" appended, even with a suffix as in LPT1.txt and
        // regardless of case. A longer word such as CONSOLE is left alone.
        QTest::newRow("device name") << "con"
                                     << "con_.csv";
        QTest::newRow("device name with a suffix") << "LPT1.txt"
                                                   << "LPT1.txt_.csv";
        QTest::newRow("not a device name") << "CONSOLE"
                                           << "CONSOLE.csv";
        QTest::newRow("empty") << ""
                               << "Каталог.csv";
        // A long title is cut to 120 characters before ".csv" is added, so 200 ж give 120.
        QTest::newRow("long") << QString(200, u'ж') << QString(120, u'ж') + ".csv";
    }

    void csvFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(gridexport::csvFileName(title, "Каталог"), name);
    }
};

QTEST_GUILESS_MAIN(GridExportTest)
#include "tst_gridexport.moc"
