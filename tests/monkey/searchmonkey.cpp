/*
 * Drives one random search on the main window's search field. It makes the main window active,
 * focuses the field by Ctrl+F or a click, and types or pastes random text. It then moves in the
 * match list and ends with Enter, a click on an entry or Escape. Signal spies, made before any
 * input, catch what the field emits; the Outcome carries the chosen stored row and the section
 * decoded from CP1251, or a broken promise of the field. The typed_ and choices_ counters grow
 * across calls.
 */
#include "searchmonkey.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "catalogue/cp1251.h"
#include "mainwindowdriver.h"
#include "searchfield.h"
#include "tform1.h"

namespace {

// Catalogue texts and the standard signal's bytes are CP1251. They go through UTF-8 into a
// QString.
QString fromCp1251(std::string_view text)
{
    return QString::fromStdString(catalogue::cp1251ToUtf8(text));
}

} // namespace

// The length target is a character count. Whole pieces are appended, so the result can overshoot
// it: a target of 3 met by "швеллер " gives 8 characters.
QString SearchMonkey::randomText()
{
    static const QString pieces[] = {
        "20Б1",     "40К",  "35ДБ1*", "100x8", "108х4,0", "6,5",   "уголок ", "труба ", "швеллер ",
        "двутавр ", "тавр", "I",      "[",     "L",       "ГОСТ ", "8732",    "26020",  "СТО ",
        "20У",      "40r1", "20,1",   "100ч8", "x",       "*",     " ",       "16а",
    };
    static const QString letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const QString others = "0123456789 .,x*×-[]<>;'/\\\"!@#$%^&()_+=~`?№";
    QString text;
    // Mostly 1..8 characters; one time in five, 1..40.
    const std::size_t length = 1 + pick(chance(20) ? 40 : 8);
    while (std::size_t(text.size()) < length) {
        const int kind = int(pick(10));
        // Kinds 0..5 take a piece (60%), kind 6 takes a letter (10%), and kinds 7..9 take a digit
        // or punctuation mark (30%).
        if (kind < 6)
            text += pieces[pick(std::size(pieces))];
        else if (kind < 7)
            text += letters[qsizetype(pick(std::size_t(letters.size())))];
        else
            text += others[qsizetype(pick(std::size_t(others.size())))];
    }
    return text;
}

SearchMonkey::Outcome SearchMonkey::act()
{
    Outcome outcome;
    SearchField *field = form_.searchField();
    // The spies exist before the first key, so every emission during this action is recorded.
    QSignalSpy profiles(field, &SearchField::profileChosen);
    QSignalSpy standards(field, &SearchField::standardChosen);

    // A user's click activates the window; the offscreen platform leaves it to us.
    if (QApplication::activeWindow() != &form_) {
        note_("search: the main window activated");
        form_.activateWindow();
        // At most 20 rounds of event processing; activation that never arrives falls through to
        // the focus check below.
        for (int i = 0; i < 20 && QApplication::activeWindow() != &form_; ++i)
            QCoreApplication::processEvents();
    }
    // Ctrl+F goes to whichever widget holds the focus, to check that the shortcut reaches the
    // field from anywhere.
    if (QWidget *focused = QApplication::focusWidget(); focused != nullptr && chance(70)) {
        note_("search: Ctrl+F to " + focused->objectName());
        QTest::keyClick(focused, Qt::Key_F, Qt::ControlModifier);
    } else {
        note_("search: a click in the field");
        // QTest clicks on a window handle take window coordinates, so the point inside the field
        // is mapped to the form.
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, field->mapTo(&form_, QPoint(20, 10)));
    }
    // Returns before typing, so typed_ is not counted for this action.
    if (QApplication::focusWidget() != field) {
        outcome.failure = "the search field did not take the focus";
        return outcome;
    }

    if (chance(5)) {
        // A very long text, pasted.
        QString text;
        // 200..5199 characters; whole random texts are appended, so the last one can overshoot the
        // target.
        const std::size_t length = 200 + pick(5000);
        while (std::size_t(text.size()) < length)
            text += randomText();
        note_(QStringLiteral("search: paste of %1 characters").arg(text.size()));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        const QString text = randomText();
        note_("search: typed \"" + text + '"');
        typeKeys(field, text);
        if (chance(20)) {
            note_("search: Backspace");
            QTest::keyClick(field, Qt::Key_Backspace);
        }
    }
    ++typed_;

    QListWidget *list = field->matchList();
    const auto listOpen = [&] { return list != nullptr && list->isVisible(); };
    // 0..3 key moves; the loop stops as soon as the list closes.
    for (std::size_t moves = pick(4); moves > 0 && listOpen(); --moves) {
        static const std::pair<Qt::Key, const char *> keys[] = {
            {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_PageDown, "PgDn"}, {Qt::Key_PageUp, "PgUp"}};
        const auto &[key, name] = keys[pick(std::size(keys))];
        note_(QStringLiteral("search: %1 in the list").arg(name));
        QTest::keyClick(field, key);
    }
    // The list must never hold more entries than SearchField::maxMatches.
    if (listOpen() && list->count() > int(SearchField::maxMatches)) {
        outcome.failure = QStringLiteral("the list holds %1 entries").arg(list->count());
        return outcome;
    }
    // If Ctrl+Enter closes the list, the choice step below is skipped.
    if (listOpen() && chance(10)) {
        note_("search: Ctrl+Enter");
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    }

    if (listOpen()) {
        // 45% Enter, 35% a click on an entry, 20% Escape.
        const int way = int(pick(100));
        if (way < 45) {
            note_("search: Enter");
            QTest::keyClick(field, Qt::Key_Return);
        } else if (way < 80) {
            // A click on an entry the list shows.
            const int row = int(pick(std::size_t(list->count())));
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            note_(QStringLiteral("search: a click on entry %1").arg(row));
            QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, list->viewport()->mapTo(&form_, at));
        } else {
            note_("search: Escape");
            QTest::keyClick(field, Qt::Key_Escape);
        }
    }
    // The failure is recorded, but the checks go on. A later failure overwrites it.
    if (listOpen())
        outcome.failure = "the list stayed open after a choice or Escape";
    if (!listOpen() && QApplication::focusWidget() == field && chance(30)) {
        note_("search: Escape to clear");
        QTest::keyClick(field, Qt::Key_Escape);
        // With the list closed, Escape must empty the field.
        if (!field->text().isEmpty())
            outcome.failure = "Escape did not clear the field";
    }

    // Across both signals, at most one emission per action is allowed.
    if (profiles.size() + standards.size() > 1)
        outcome.failure = "more than one choice at once";
    if (!profiles.isEmpty()) {
        // The first argument of the first emission is the stored row. Its standard is read from
        // that row's "Type" field.
        const auto row = profiles.front().front().value<std::size_t>();
        const auto store = form_.catalogueDataSet().store();
        outcome.chosen = true;
        outcome.storedRow = row;
        outcome.section = fromCp1251(store->text(row, std::size_t(store->fieldIndex("Type"))));
    } else if (!standards.isEmpty()) {
        const QByteArray text = standards.front().front().toByteArray();
        outcome.chosen = true;
        outcome.section = fromCp1251(std::string_view(text.constData(), std::size_t(text.size())));
    }
    // The bool adds 0 or 1.
    choices_ += outcome.chosen;
    return outcome;
}
