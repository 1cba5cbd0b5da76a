// The «Подбор сечения» window on the delivered catalogue, driven with real keys and clicks
// beside the main window it reports to.

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/cp1251.h"
#include "catalogue/delivered.h"
#include "catalogue/requirement.h"
#include "driver.h"
#include "resultsmodel.h"
#include "searchfield.h"
#include "selectionwindow.h"
#include "selectionwiring.h"
#include "tform1.h"

namespace {

const char *const kBeamsB = "Двутавры нормальные (Б) по ГОСТ 26020-83";

} // namespace

class SelectionWindowTest : public QObject, private WindowDriver {
    Q_OBJECT

    std::unique_ptr<TForm1> main_;

    SelectionWindow *window() const { return main_->findChild<SelectionWindow *>(); }
    QTreeWidget *scope() const { return window()->findChild<QTreeWidget *>("scopeTree"); }
    QTableView *results() const { return window()->resultsView(); }
    selection::ResultsModel *model() const { return window()->results(); }
    QString label(const char *name) const { return window()->findChild<QLabel *>(name)->text(); }
    QLineEdit *edit(const char *name) const { return window()->findChild<QLineEdit *>(name); }
    std::size_t field(const char *name) const { return std::size_t(main_->catalogueDataSet().fieldIndex(name)); }
    double value(int row, const char *name) const
    {
        return main_->catalogueDataSet().store()->column(field(name))[model()->storedRow(row)];
    }

    void openWithKeys()
    {
        QTest::keyClick(main_.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // A click on the item's check box, where the style draws it.
    void clickCheckBox(QTreeWidgetItem *item) const
    {
        scope()->scrollToItem(item); // a box out of view takes no click
        QStyleOptionViewItem option;
        option.initFrom(scope());
        option.rect = scope()->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = scope()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, scope());
        click(scope()->viewport(), box.center());
    }

    QStringList checkedLeaves() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(scope()); *it; ++it)
            if ((*it)->parent() && (*it)->checkState(0) == Qt::Checked)
                out << (*it)->text(0);
        return out;
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        main_ = std::make_unique<TForm1>(catalogue::deliveredBlock());
        setForm(main_.get());
        attachSelectionWindow(*main_);
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    }

    void cleanup() { main_.reset(); }

    void opensOnceWithCtrlShiftF()
    {
        QVERIFY(window() == nullptr); // made when first asked for
        openWithKeys();
        SelectionWindow *first = window();
        QCOMPARE(first->windowTitle(), QStringLiteral("Подбор сечения"));
        QVERIFY(!first->isModal());
        QVERIFY(first->isWindow());
        QVERIFY(first->minimumSize() != first->maximumSize());
        main_->activateWindow();
        QTest::keyClick(main_.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(main_->findChildren<SelectionWindow *>().size(), 1);
        QCOMPARE(window(), first);
    }

    void scopeIsTheTreeWithAllTickedWhenNoStandardIsShown()
    {
        openWithKeys();
        QCOMPARE(scope()->topLevelItemCount(), 9);
        int leaves = 0, disabled = 0;
        for (int i = 0; i < 9; ++i) {
            QTreeWidgetItem *category = scope()->topLevelItem(i);
            QTreeWidgetItem *mainCategory = tree()->topLevelItem(i);
            QCOMPARE(category->text(0), mainCategory->text(0));
            QCOMPARE(category->icon(0).cacheKey(), mainCategory->icon(0).cacheKey());
            QCOMPARE(category->childCount(), mainCategory->childCount());
            for (int j = 0; j < category->childCount(); ++j) {
                QTreeWidgetItem *leaf = category->child(j);
                QCOMPARE(leaf->text(0), mainCategory->child(j)->text(0));
                ++leaves;
                if (!(leaf->flags() & Qt::ItemIsEnabled))
                    ++disabled;
                else
                    QCOMPARE(leaf->checkState(0), Qt::Checked);
            }
        }
        QCOMPARE(leaves, 46);
        QCOMPARE(disabled, 2); // the two standards with no rows
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: 4571 из 4571"));
    }

    void scopeStartsOnTheCategoryShownInTheMainWindow()
    {
        QVERIFY(main_->showSection(catalogue::utf8ToCp1251(kBeamsB)));
        openWithKeys();
        const QStringList checked = checkedLeaves();
        QCOMPARE(checked.size(), 19); // the I-beams but the thin-walled ones, which have no rows
        for (const QString &leaf : checked)
            QVERIFY(node(leaf)->parent()->text(0) == QStringLiteral("Двутавры"));
    }

    void boundsTypedWithKeysNarrowTheResults()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        const int withWx = model()->rowCount();
        QVERIFY(withWx > 0 && withWx < 4571);
        for (int row = 0; row < withWx; ++row)
            QVERIFY(value(row, "Wx") >= 500.0);
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: %1 из 4571").arg(withWx));

        type(window()->boundBox("H", false), QStringLiteral("400")); // mm
        QVERIFY(model()->rowCount() < withWx);
        for (int row = 0; row < model()->rowCount(); ++row) {
            QVERIFY(value(row, "H") <= 40.0);
            if (row > 0)
                QVERIFY(value(row - 1, "P") <= value(row, "P"));
        }
        type(window()->boundBox("A", false), QStringLiteral("150,5")); // a decimal comma
        QCOMPARE(window()->requirement().bounds.at(field("A")).max, std::optional<double>(150.5));
        QVERIFY(!window()->boundBox("A", false)->property("invalid").toBool());
    }

    void badBoundsAreMarkedAndSaid_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("minBad");
        QTest::addColumn<bool>("maxBad");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "abc"
                                      << "" << true << false << "Wx, от: не число";
        QTest::newRow("two points") << "1.2.3"
                                    << "" << true << false << "Wx, от: не число";
        QTest::newRow("negative") << ""
                                  << "-5" << false << true << "Wx, до: отрицательное значение";
        QTest::newRow("min above max") << "600"
                                       << "500" << true << true << "Wx: нижняя граница больше верхней";
    }

    void badBoundsAreMarkedAndSaid()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, minBad);
        QFETCH(bool, maxBad);
        QFETCH(QString, message);
        openWithKeys();
        type(window()->boundBox("Wx", true), min);
        type(window()->boundBox("Wx", false), max);
        QCOMPARE(window()->boundBox("Wx", true)->property("invalid").toBool(), minBad);
        QCOMPARE(window()->boundBox("Wx", false)->property("invalid").toBool(), maxBad);
        QVERIFY2(label("messageLabel").contains(message), qPrintable(label("messageLabel")));
        QVERIFY(!window()->boundBox(minBad ? "Wx" : "P", minBad)->toolTip().isEmpty() || !minBad);
        QVERIFY(!window()->requirement().bounds.contains(field("Wx"))); // not applied
        QCOMPARE(model()->rowCount(), 4571);

        type(window()->boundBox("Wx", true), QString());
        type(window()->boundBox("Wx", false), QString());
        QVERIFY(!window()->boundBox("Wx", true)->property("invalid").toBool());
        QVERIFY(label("messageLabel").isEmpty());
    }

    void loadsGiveABoundWithItsFormula()
    {
        openWithKeys();
        QCOMPARE(edit("ryEdit")->text(), QStringLiteral("240"));
        QCOMPARE(edit("gammaEdit")->text(), QStringLiteral("1,0"));
        type(edit("momentEdit"), QStringLiteral("100"));
        QVERIFY2(label("derivedLabel").contains(QStringLiteral("Wx ≥ M / (Ry·γc) = 416.67 см³")),
                 qPrintable(label("derivedLabel")));
        QCOMPARE(window()->findChild<QLabel *>()->parent() != nullptr, true);
        QVERIFY(qAbs(*window()->requirement().bounds.at(field("Wx")).min - 416.6667) < 1e-3);
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY(value(row, "Wx") >= 416.66);

        type(window()->boundBox("Wx", true), QStringLiteral("1000")); // the larger minimum holds
        QCOMPARE(*window()->requirement().bounds.at(field("Wx")).min, 1000.0);

        type(edit("lengthEdit"), QStringLiteral("6"));
        QVERIFY(label("derivedLabel").contains(QStringLiteral("нужны и l_ef, и λu")));
        type(edit("lambdaEdit"), QStringLiteral("150"));
        QVERIFY(label("derivedLabel").contains(QStringLiteral("ix ≥ l_ef / λu = 4 см")));
        QVERIFY(label("derivedLabel").contains(QStringLiteral("iy ≥ l_ef / λu = 4 см")));

        type(edit("ryEdit"), QStringLiteral("0"));
        QVERIFY(edit("ryEdit")->property("invalid").toBool());
        QVERIFY(label("messageLabel").contains(QStringLiteral("Ry: должно быть больше нуля")));
        QVERIFY(!label("derivedLabel").contains(QStringLiteral("Wx")));
    }

    void enterAndDoubleClickShowTheProfileInTheMainWindow()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTableView *view = results();
        click(view->viewport(), view->visualRect(model()->index(0, 1)).center());
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Return);
        const std::size_t first = model()->storedRow(0);
        const auto &data = main_->catalogueDataSet();
        QCOMPARE(data.storedRow(data.current()), first);
        const std::string type = std::string(data.store()->text(first, field("Type")));
        QCOMPARE(tree()->currentItem()->text(0), QString::fromStdString(catalogue::cp1251ToUtf8(type)));
        QCOMPARE(data.filter(), "Type = '" + type + "'");

        const std::size_t third = model()->storedRow(2);
        doubleClick(view->viewport(), view->visualRect(model()->index(2, 1)).center());
        QCOMPARE(data.storedRow(data.current()), third);
        QCOMPARE(grid()->currentIndex().row(), int(data.current()));
    }

    void insertSendsAResultToTheProfileList()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTableView *view = results();
        click(view->viewport(), view->visualRect(model()->index(1, 1)).center());
        QTRY_VERIFY(view->hasFocus());
        QSignalSpy added(main_.get(), &TForm1::addToListRequested);
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.front().front().value<std::size_t>(), model()->storedRow(1));
    }

    void untickingTheScopeWithTheMouse()
    {
        openWithKeys();
        QTreeWidgetItem *beams = scope()->topLevelItem(2);
        QCOMPARE(beams->text(0), QStringLiteral("Двутавры"));
        clickCheckBox(beams);
        QCOMPARE(beams->checkState(0), Qt::Unchecked);
        for (int row = 0; row < model()->rowCount(); ++row)
            QVERIFY2(!model()->index(row, 2).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Двутавр")),
                     qPrintable(checkedLeaves().join("|")));

        for (int i = 0; i < scope()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *category = scope()->topLevelItem(i);
            if (category->checkState(0) == Qt::Unchecked)
                continue;
            clickCheckBox(category);
        }
        QCOMPARE(model()->rowCount(), 0);
        QCOMPARE(label("countLabel"), QStringLiteral("Найдено: 0 из 0"));
        QCOMPARE(label("shortfallLabel"), QStringLiteral("Не выбран ни один стандарт."));
    }

    void noMatchSaysWhichBoundExcludesMost()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("50000"));
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY2(label("shortfallLabel")
                     .startsWith(QStringLiteral(
                         "Ни один профиль в выбранных стандартах не имеет Wx ≥ 50000 см³; наибольший — ")),
                 qPrintable(label("shortfallLabel")));
    }

    void headerClickSortsUntilTheBoundsChange()
    {
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("2000"));
        QTableView *view = results();
        const int wxColumn = 4;
        QCOMPARE(model()->columnField(wxColumn), int(field("Wx")));
        QHeaderView *header = view->horizontalHeader();
        click(header->viewport(),
              {header->sectionViewportPosition(wxColumn) + header->sectionSize(wxColumn) / 2, header->height() / 2});
        QCOMPARE(model()->sortColumn(), wxColumn);
        for (int row = 1; row < model()->rowCount(); ++row)
            QVERIFY(value(row - 1, "Wx") <= value(row, "Wx") || header->sortIndicatorOrder() == Qt::DescendingOrder);
        type(window()->boundBox("Wx", true), QStringLiteral("3000"));
        QCOMPARE(model()->sortColumn(), -1);
        for (int row = 1; row < model()->rowCount(); ++row)
            QVERIFY(value(row - 1, "P") <= value(row, "P"));
    }

    void ctrlCCopiesTheResults()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        openWithKeys();
        type(window()->boundBox("Wx", true), QStringLiteral("500"));
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, {},
                          results()->visualRect(model()->index(0, 1)).center());
        QTest::keyClick(results(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasText() && mime->hasHtml());
        const QStringList lines = mime->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), model()->rowCount() + 1);
        QCOMPARE(lines.front(), QStringLiteral("Марка\tСтандарт\tP, кг/м\tWx, см³\tWx: использование"));
        const QStringList first = lines.at(1).split(QLatin1Char('\t'));
        QCOMPARE(first.front(), model()->index(0, 1).data().toString());
        QVERIFY(first.at(2).contains(QLatin1Char(',')) && !first.at(2).contains(QLatin1Char('.')));
        QVERIFY(mime->html().contains(QStringLiteral("<th>Марка</th>")));
    }

    void aRequirementTypedInTheSearchFieldOpensTheWindowWithItsBounds()
    {
        SearchField *search = main_->searchField();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("Wx > 500 h<=40"));
        QTest::keyClick(search, Qt::Key_Return); // the first entry: "Подобрать: Wx > 500 h<=40"
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->boundBox("Wx", true)->text(), QStringLiteral("500"));
        QCOMPARE(window()->boundBox("H", false)->text(), QStringLiteral("400"));
    }

    void opensWithTheBoundsOfARequirementText()
    {
        const catalogue::Requirement r =
            catalogue::parseRequirement("Wx>=500 h<=40", main_->catalogueDataSet().fields());
        selectionWindow(*main_)->open(r);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->boundBox("Wx", true)->text(), QStringLiteral("500"));
        QCOMPARE(window()->boundBox("H", false)->text(), QStringLiteral("400"));
        QCOMPARE(window()->requirement().bounds.at(field("H")).max, std::optional<double>(40.0));
        QVERIFY(model()->rowCount() > 0);
    }
};

QTEST_MAIN(SelectionWindowTest)
#include "tst_selectionwindow.moc"
