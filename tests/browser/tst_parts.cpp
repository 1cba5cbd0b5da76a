// Parts of the main window on their own: a picture read only when first needed, and the
// grid's caption row measured in the font its captions are painted in.

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include "captionheader.h"
#include "escapeclose.h"
#include "picturebox.h"
#include "windowdriver.h"

namespace {

// Pixels that differ from the top-left one, which is background for every drawing here.
int ink(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background ? 1 : 0;
    return count;
}

} // namespace

class PartsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::failOnWarnings(); }

    void pictureReadAtFirstPaint_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("a drawing") << ":/pictures/ImKrug.svg" << true;
        QTest::newRow("a missing file") << ":/pictures/none.svg" << false;
        QTest::newRow("not an SVG") << "garbage" << false;
    }

    // Named and never asked about, a drawing still appears when the picture is painted;
    // one that cannot be read leaves the place empty.
    void pictureReadAtFirstPaint()
    {
        QFETCH(QString, source);
        QFETCH(bool, drawn);
        QTemporaryFile garbage;
        if (source == "garbage") {
            QVERIFY(garbage.open());
            garbage.write("<svg this is not");
            garbage.close();
            source = garbage.fileName();
        }
        if (!drawn) // the reader says why
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot (open|read) file '"
                                                                  + QRegularExpression::escape(source) + "'"));
        PictureBox box;
        box.resize(175, 207);
        box.setSource(source);
        QCOMPARE(ink(box.grab().toImage()) > 0, drawn);
        QCOMPARE(box.isLoaded(), drawn);
        QCOMPARE(box.pictureSize().isEmpty(), !drawn);
    }

    // A drawing loaded outright replaces one only named before it.
    void loadReplacesNamedSource()
    {
        PictureBox box;
        box.resize(175, 207);
        box.setSource(QStringLiteral(":/pictures/none.svg"));
        QVERIFY(box.load(QStringLiteral(":/pictures/ImKrug.svg")));
        QVERIFY(ink(box.grab().toImage()) > 0);
        QVERIFY(box.isLoaded());
    }

    // A column sized to its contents keeps its caption whole, as painted.
    void captionsFitWhenSizedToContents()
    {
        const QStringList captions = {QStringLiteral("Марка"), QStringLiteral("P, кг/м"), QStringLiteral("Ix, см4")};
        QStandardItemModel model(1, int(captions.size()));
        model.setHorizontalHeaderLabels(captions);
        QTableView view;
        auto *header = new CaptionHeader(&view);
        view.setHorizontalHeader(header);
        view.setModel(&model);
        const QFontMetrics metrics(header->font());
        for (int column = 0; column < int(captions.size()); ++column) {
            view.resizeColumnToContents(column);
            const int needed = metrics.horizontalAdvance(captions[column]);
            QVERIFY2(view.columnWidth(column) >= needed, qPrintable(captions[column]));
            QVERIFY2(header->sectionSizeHint(column) >= needed, qPrintable(captions[column]));
        }
        QVERIFY(header->sizeHint().height() >= metrics.height());
    }

    // Esc closes the window unless the control it is pressed in takes it for itself.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("in an entry field") << "field" << int(Qt::NoModifier) << true;
        QTest::newRow("in a table") << "table" << int(Qt::NoModifier) << true;
        QTest::newRow("while a cell is edited: the edit ends") << "editor" << int(Qt::NoModifier) << false;
        QTest::newRow("with Shift") << "field" << int(Qt::ShiftModifier) << false;
    }

    void escapeCloses()
    {
        QFETCH(QString, where);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *table = new QTableView(&window);
        table->move(0, 40);
        QStandardItemModel model(2, 2);
        table->setModel(&model);
        closeOnEscape(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = field;
        if (where != "field") {
            table->setFocus();
            table->setCurrentIndex(model.index(0, 0));
            target = table;
        }
        if (where == "editor") {
            table->edit(model.index(0, 0));
            target = table->findChild<QLineEdit *>();
            QVERIFY(target != nullptr);
            QTRY_VERIFY(target->hasFocus());
        }
        QTest::keyClick(target, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(!window.isVisible(), closes);
        if (where == "editor")
            QTRY_VERIFY(table->findChild<QLineEdit *>() == nullptr || !table->findChild<QLineEdit *>()->isVisible());
    }
};

QTEST_MAIN(PartsTest)
#include "tst_parts.moc"
