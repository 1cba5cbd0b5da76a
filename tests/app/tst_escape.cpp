// Esc closes the program's windows other than the main one, from whichever control has the
// focus, as it closes a dialog; the main window stays.

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "customsection.h"
#include "smallcatalogue.h"
#include "profilecard.h"
#include "profilelistwindow.h"
#include "selectionwindow.h"
#include "programwindows.h"
#include "tform1.h"
#include "windowdriver.h"

// Checks that Esc closes each of the four secondary windows: card, calculator, selection and list.
// The main window must stay visible. Each window is opened the way the program opens it, made
// active, and sent Esc on its focused control. A second run sends Esc on an edited entry field
// instead. Every test starts with a new main window over a small catalogue with two rows of each
// standard.
class EscapeTest : public QObject {
    Q_OBJECT

private:
    // Built once per test object and reused by every test's main window.
    std::vector<std::byte> block_ =
        testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(2), testsupport::Unnamed::Labelled);
    std::unique_ptr<TForm1> form_;
    ProgramWindows *windows_ = nullptr; // owned by the main window

    // The window shown and active, as the main window's ways to it leave it.
    QWidget *open(const QString &name)
    {
        QWidget *window = nullptr;
        if (name == "card") {
            ProfileCard *card = windows_->card();
            // The card opens on stored row 0, which the two-rows-per-standard block is sure to
            // have.
            card->showProfile(0);
            window = card;
        } else if (name == "calculator") {
            window = windows_->calculator();
            window->show();
        } else if (name == "selection") {
            SelectionWindow *selection = windows_->selection();
            selection->open();
            window = selection;
        } else {
            window = windows_->list();
            window->show();
        }
        // The window must be active so that the key clicks below reach it.
        window->activateWindow();
        return window;
    }

private slots:
    void init()
    {
        testsupport::failOnWarnings();
        form_ = std::make_unique<TForm1>(block_);
        windows_ = new ProgramWindows(*form_);
        QVERIFY(testsupport::showActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        // Each window gets both rows, so Esc is tried on the window's own start focus and on an
        // edited field.
        QTest::addColumn<bool>("onAnEntryField"); // else on the control that has the focus when it opens
        for (const char *window : {"card", "calculator", "selection", "list"}) {
            QTest::newRow(window) << window << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, in an entry field").arg(window))) << window << true;
        }
    }

    void escapeClosesTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(bool, onAnEntryField);
        QWidget *shown = open(window);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // If nothing in the window has focus, Esc goes to the window itself.
        QWidget *target = shown->focusWidget() != nullptr ? shown->focusWidget() : shown;
        if (onAnEntryField) {
            const QList<QLineEdit *> fields = shown->findChildren<QLineEdit *>();
            // The first visible and enabled line edit is used; a hidden or disabled one could not
            // take focus or keys.
            auto editable = std::find_if(fields.begin(), fields.end(),
                                         [](QLineEdit *field) { return field->isVisible() && field->isEnabled(); });
            if (editable == fields.end())
                QSKIP("this window has no entry field");
            target = *editable;
            target->setFocus();
            // A digit is typed first, so the field holds an edit when Esc arrives.
            QTest::keyClicks(target, "1");
        }
        QTest::keyClick(target, Qt::Key_Escape);
        // Closing may happen only after events are processed, so this polls for the window to
        // hide.
        QTRY_VERIFY(!shown->isVisible());
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(EscapeTest)
#include "tst_escape.moc"
