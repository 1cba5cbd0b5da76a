/*
 * Drives the profile card and the section calculator with random events and judges what they show
 * afterwards. randomEvent asks the caller's pick function for 0 to 3: 0 opens a card for a random
 * stored row, 1 closes both windows, and 2 or 3 type into the calculator through
 * typeIntoCalculator, so typing comes about half the time. Counts of cards shown, keystrokes and
 * impossible sections build up across events. violation, called between events, compares the
 * calculator's profile with its drawing, its property list and its problems, then checks every
 * listed value of both windows through badValue.
 */
#include "cardmonkey.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "customsection.h"
#include "drawingview.h"
#include "profilecard.h"
#include "programwindows.h"
#include "tform1.h"

namespace {

// Every value a window lists must read as a finite number.
QString badValue(const QWidget *window)
{
    // Only top-level items of the properties tree are read, so nested items are not checked.
    const auto *tree = window->findChild<QTreeWidget *>("properties");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        // Only items that carry user-role data hold a value in column 1.
        if (item->data(0, Qt::UserRole).toString().isEmpty())
            continue; // a group's heading
        bool ok = false;
        const double value = item->text(1).toDouble(&ok);
        // Text that does not convert fails the first test, and text that converts to a value that
        // is not finite fails the second.
        if (!ok || !std::isfinite(value))
            return QStringLiteral("%1 shows %2 = \"%3\"")
                .arg(window->metaObject()->className(), item->text(0), item->text(1));
    }
    // Empty when every top-level value was finite, and also when the tree lists nothing.
    return {};
}

} // namespace

// windows_ and mainWindow_ are references, so the windows must outlive the monkey; pick_ is moved
// in.
CardMonkey::CardMonkey(ProgramWindows &windows, std::function<std::size_t(std::size_t)> pick)
    : windows_(windows), mainWindow_(windows.mainWindow()), pick_(std::move(pick))
{}

void CardMonkey::randomEvent(const std::function<void(const QString &)> &note)
{
    switch (pick_(4)) {
    case 0: {
        const std::size_t rows = mainWindow_.catalogueDataSet().totalCount();
        // With 10 stored rows, pick_(12) gives 0 to 11, so rows 10 and 11 ask the card for rows
        // beyond the data.
        const std::size_t row = pick_(rows + 2); // now and then past the last row
        note(QStringLiteral("card of stored row %1").arg(row));
        windows_.card()->showProfile(row);
        // Counted whatever the row, in range or not.
        ++cardsShown_;
        break;
    }
    case 1:
        note(QStringLiteral("card and calculator closed"));
        windows_.card()->close();
        windows_.calculator()->close();
        mainWindow_.activateWindow();
        break;
    default:
        typeIntoCalculator(note);
        break;
    }
}

void CardMonkey::typeIntoCalculator(const std::function<void(const QString &)> &note)
{
    CustomSection *calculator = windows_.calculator();
    // A closed calculator is shown and activated before keys go to it; an open one is left as it
    // is, so its family and fields carry over from earlier events.
    if (!calculator->isVisible()) {
        calculator->show();
        calculator->activateWindow();
    }
    auto *family = calculator->findChild<QComboBox *>("family");
    // One time in five the family combo box moves one step up or down instead of a field being
    // typed into.
    if (pick_(5) == 0) {
        const Qt::Key key = pick_(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
        note(QStringLiteral("calculator family %1").arg(key == Qt::Key_Down ? "down" : "up"));
        QTest::keyClick(family, key);
        ++keystrokes_;
        return;
    }
    // The field is chosen among the dimensions of the calculator's current kind, so a change of
    // family changes which fields can be hit.
    const auto specs = sections::kindDimensions(calculator->kind());
    const std::string_view name = specs[pick_(specs.size())].name;
    QLineEdit *field = calculator->field(QString::fromUtf8(name.data(), qsizetype(name.size())));
    // Joining these pieces builds both valid input and broken input: digits, separators, signs,
    // exponents, overflow, special words, blanks and letters.
    static const char *const pieces[] = {"0", "1", "2", "5",  "9",     "10",  "25",  "100", "250", "999999", ".",
                                         ",", "-", "e", "e9", "1e400", "nan", "inf", " ",   "abc", "\u00bd", "0.001"};
    QString typed;
    // pick_(4) gives 0 to 3 pieces; with none, typed stays empty and a replace only clears the
    // field.
    for (std::size_t i = pick_(4); i > 0; --i)
        typed += QString::fromUtf8(pieces[pick_(std::size(pieces))]);
    const bool replace = pick_(2) == 0;
    note(QStringLiteral("calculator %1 %2 \"%3\"")
             .arg(QString::fromUtf8(name.data(), qsizetype(name.size())), replace ? "replaced by" : "appended", typed));
    if (replace) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        field->end(false);
    }
    QTest::keyClicks(field, typed);
    // One is added beyond the typed characters, whether the field was replaced or appended to.
    keystrokes_ += int(typed.size()) + 1;
    // Each typing event after which the calculator has no profile counts as one impossible
    // section.
    impossible_ += !calculator->profile().has_value();
}

QString CardMonkey::violation() const
{
    const CustomSection *calculator = windows_.calculator();
    // A section counts as drawn when its drawing is not empty, and as listed when the properties
    // tree has any top-level item.
    const bool drawn = !calculator->findChild<DrawingView *>("drawing")->drawing().isEmpty();
    const bool listed = calculator->findChild<QTreeWidget *>("properties")->topLevelItemCount() > 0;
    // A possible section must be drawn, listed and free of problems; an impossible one must be
    // neither drawn nor listed and must report at least one problem.
    if (calculator->profile().has_value()) {
        if (!drawn || !listed)
            return QStringLiteral("the calculator's section has no drawing or no values");
        if (!calculator->problems().isEmpty())
            return QStringLiteral("the calculator's section has problems: ") + calculator->problems().join("; ");
    } else {
        if (drawn || listed)
            return QStringLiteral("the calculator draws or lists an impossible section");
        if (calculator->problems().isEmpty())
            return QStringLiteral("the calculator shows no section and says nothing");
    }
    // The values are checked last, on both windows, whether or not the card is shown.
    for (const QWidget *window :
         {static_cast<const QWidget *>(calculator), static_cast<const QWidget *>(windows_.card())})
        if (QString bad = badValue(window); !bad.isEmpty())
            return bad;
    return {};
}
