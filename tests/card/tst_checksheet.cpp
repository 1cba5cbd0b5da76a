// The card's check tab on the delivered catalogue, as the application opens it from a
// selection's result: the member's inputs in the boxes and in the sheet, the sheet
// following an edit, copying, and the sheet saved as a PDF all or nothing.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QCheckBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "checkpanel.h"
#include "checksheet.h"
#include "design/sheet.h"
#include "profilecard.h"
#include "storedprofile.h"
#include "workedcases.h"
#include "windowdriver.h"

namespace {

using worked::store;

// The worked column, with a length about y of its own to find in the sheet.
design::Member column()
{
    design::Member m = worked::column();
    m.ly = 4.5;
    return m;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CheckSheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProfileCard> card_;

    QLineEdit *box(const char *name) const { return card_->findChild<QLineEdit *>(name); }
    // On the check tab, whether or not the tab is the one in front.
    bool shown(const char *name) const
    {
        return card_->findChild<QWidget *>(name)->isVisibleTo(card_->findChild<CheckPanel *>("check"));
    }
    QString sheetText() const { return card_->findChild<QTextBrowser *>("sheet")->toPlainText(); }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        card_ = std::make_unique<ProfileCard>([](std::size_t row) { return card::storedProfile(store(), row); },
                                              [](std::size_t row) { return design::rowProfile(store(), row); });
        card_->showProfile(worked::findRow(11, "30К1"));
        QVERIFY(QTest::qWaitForWindowExposed(card_.get()));
    }

    void cleanup() { card_.reset(); }

    void memberFromASelectionFillsTheTab()
    {
        card_->setMember(column());
        auto *tabs = card_->findChild<QTabWidget *>("tabs");
        QCOMPARE(tabs->currentWidget()->objectName(), QString("check"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Проверка по СП 16.13330"));
        QCOMPARE(card_->findChild<QComboBox *>("kind")->currentIndex(), 0);
        QCOMPARE(card_->findChild<QComboBox *>("steel")->currentText(), QString("С255"));
        QCOMPARE(box("n")->text(), QString("1500"));
        QCOMPARE(box("lx")->text(), QString("6"));
        QVERIFY(box("ly")->text() == "4,5" || box("ly")->text() == "4.5");
        QCOMPARE(box("lambdaU")->text(), QString("120"));
        QVERIFY(box("n")->isVisible());
        QVERIFY(!box("m")->isVisible()); // a column has no moment

        const QString sheet = sheetText();
        for (const char *piece : {"Проверка элемента по СП 16.13330.2017", "30К1", "ГОСТ 26020-83",
                                  "Устойчивость при центральном сжатии, п. 7.1.3", "N = 1500 кН", "λu = 120",
                                  "Ось y: λy = ly/iy = 4", "Не проверяется:"})
            QVERIFY2(sheet.contains(QString::fromUtf8(piece)), piece);
        QVERIFY(card_->findChild<QPushButton *>("saveSheetPdf")->isEnabled());
    }

    // Typing a new force redoes the sheet; a box made wrong is marked and the sheet says why.
    void sheetFollowsTheBoxes()
    {
        card_->setMember(column());
        box("n")->selectAll();
        QTest::keyClicks(box("n"), "2500");
        QVERIFY(sheetText().contains("N = 2500 кН"));
        QVERIFY(sheetText().contains("не выполнено"));
        box("n")->clear();
        QVERIFY(box("n")->property("invalid").toBool());
        QVERIFY(sheetText().contains("Исправьте данные элемента"));
        QVERIFY(!card_->findChild<QPushButton *>("copySheet")->isEnabled());
        QTest::keyClicks(box("n"), "100");
        QVERIFY(!box("n")->property("invalid").toBool());
        QVERIFY(sheetText().contains("N = 100 кН"));

        card_->findChild<QComboBox *>("kind")->setCurrentIndex(2);
        QVERIFY(box("m")->isVisible() && !box("n")->isVisible());
        QVERIFY(box("m")->property("invalid").toBool()); // a beam needs its moment
        QTest::keyClicks(box("m"), "200");
        QVERIFY(sheetText().contains("Прочность при изгибе, п. 8.2.1"));
    }

    void copyGivesTextAndHtml()
    {
        card_->setMember(column());
        QTest::mouseClick(card_->findChild<QPushButton *>("copySheet"), Qt::LeftButton);
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasText() && data->hasHtml());
        QVERIFY(data->text().contains("φ = min(φx, φy)"));
        QVERIFY(data->html().contains("Устойчивость при центральном сжатии"));
        QVERIFY(data->html().contains("<b"));
    }

    // A pair is checked in compression and tension only, with its packing plates. A T of
    // angles in compression may take the truss web member's γc: the box holds it and the
    // sheet names its source; leaving compression gives back what was typed.
    void aPairIsCheckedAxiallyOnly()
    {
        auto *kind = card_->findChild<QComboBox *>("kind");
        kind->setCurrentIndex(2); // a beam was being checked
        card_->showPair(worked::findRow(1, "100x100x8"), sections::Arrangement::Tee, 10);
        QCOMPARE(kind->currentIndex(), 0);
        QVERIFY(!qobject_cast<QStandardItemModel *>(kind->model())->item(2)->isEnabled());
        QVERIFY(shown("pairNote"));
        design::Member strut = column();
        strut.N = 200;
        strut.lx = strut.ly = 3;
        card_->setMember(strut);
        QVERIFY(sheetText().contains("2 ∟ 100x100x8, a = 10"));
        QVERIFY(sheetText().contains("It — сумма It двух профилей"));
        QVERIFY(sheetText().contains("не более 40·i₁ = 40 · 3"));

        auto *trussWeb = card_->findChild<QCheckBox *>("trussWeb");
        QVERIFY(shown("trussWeb") && !trussWeb->isChecked());
        QTest::mouseClick(trussWeb, Qt::LeftButton, {}, QPoint(4, trussWeb->height() / 2));
        QVERIFY(trussWeb->isChecked());
        QVERIFY(box("gammaC")->text() == "0,8" || box("gammaC")->text() == "0.8");
        QVERIFY(box("gammaC")->isReadOnly());
        QVERIFY(sheetText().contains("(сжатый элемент решётки фермы из двух уголков, табл. 1 СП 16.13330.2017)"));

        kind->setCurrentIndex(1);
        QVERIFY(!shown("trussWeb") && !trussWeb->isChecked());
        QCOMPARE(box("gammaC")->text(), QString("1"));
        QVERIFY(!box("gammaC")->isReadOnly());
        QVERIFY(sheetText().contains("не более 80·i₁"));
        QVERIFY(!sheetText().contains("решётки фермы"));

        // Channels are no truss web member; a single profile has no pair note.
        kind->setCurrentIndex(0);
        card_->showPair(worked::findRow(4, "20П"), sections::Arrangement::ChannelsBack, 10);
        QVERIFY(!shown("trussWeb"));
        QVERIFY(sheetText().contains("2 [ 20П, a = 10"));
        card_->showProfile(worked::findRow(11, "30К1"));
        QVERIFY(!shown("pairNote"));
        QVERIFY(qobject_cast<QStandardItemModel *>(kind->model())->item(2)->isEnabled());
    }

    void pdfIsWrittenAllOrNothing()
    {
        card_->setMember(column());
        const auto &sheet = card_->findChild<CheckPanel *>("check")->sheet();
        QVERIFY(sheet);
        const card::ProfileDrawing drawing(card_->profile().kind, card_->profile().dimensions);
        QTemporaryDir dir;
        const QString path = dir.filePath("check.pdf");
        QCOMPARE(card::saveCheckSheetPdf(*sheet, ',', &drawing, path), QString());
        const QByteArray pdf = contents(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 2000);
        QVERIFY(pdf.contains("/MediaBox [0 0 595")); // A4 portrait, in points

        // Into a folder that is not there: the reason, and nothing made.
        QVERIFY(!card::saveCheckSheetPdf(*sheet, ',', &drawing, dir.filePath("missing/check.pdf")).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"check.pdf"});
    }
};

QTEST_MAIN(CheckSheetTest)
#include "tst_checksheet.moc"
