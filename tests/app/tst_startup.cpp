// The program started as a whole, on catalogue blocks of our choosing: a damaged block
// ends start-up with the error box and a non-zero exit; a normal run ends with 0; what an
// event handler throws is shown and the program goes on.

#include <cstring>
#include <functional>
#include <stdexcept>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "application.h"
#include "catalogue/dataset.h"
#include "smallcatalogue.h"
#include "startup.h"
#include "tfabout.h"
#include "tform1.h"
#include "windowdriver.h"

namespace {

// Runs inside the started program, from its event loop.
std::function<void()> &scenario()
{
    // Holds the steps one test wants run inside the started program; an empty function means
    // nothing to run.
    static std::function<void()> pending;
    return pending;
}

TForm1 *mainWindow();

void scheduleScenario()
{
    // A zero timer fires only once the started program's event loop runs, so the scenario sees the
    // program as a user would.
    QTimer::singleShot(0, [] {
        // `std::exchange` empties the pending scenario before it runs, so each scenario runs at
        // most once even if the program is started again.
        if (std::function<void()> run = std::exchange(scenario(), nullptr))
            run();
        // Ends the program even where a check failed half-way.
        if (TForm1 *form = mainWindow())
            form->close();
    });
}

// What the hook records of one message box, read after the program has ended.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Reads every error box and closes it with its OK button.
QList<Box> &boxes()
{
    // Filled by the message-box hook; `watchBoxes` empties it before each test.
    static QList<Box> seen;
    return seen;
}

void watchBoxes()
{
    boxes().clear();
    // Each box the program shows is recorded first and then closed, so a test never waits on a
    // modal box.
    Application::setMessageBoxHook([](QMessageBox &box) {
        boxes().append({box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
        // The click is deferred until the box's own event loop runs; tying the timer to the box
        // drops it if the box is gone first.
        QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
    });
}

int run(std::span<const std::byte> block)
{
    // Qt needs argc and argv to stay valid and writable while the application exists, so the name
    // lives in a static array.
    static char name[] = "balkosbor";
    int argc = 1;
    char *argv[] = {name, nullptr};
    return runBalkosbor(argc, argv, block);
}

// Returns the first top-level `TForm1`, or null when the program has no main window, as after a
// failed start-up.
TForm1 *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TForm1 *>(widget))
            return form;
    return nullptr;
}

// Throws what it is told to when it receives a user event.
class Thrower : public QObject {
public:
    // Set by the test before an event is posted; called only for `QEvent::User`.
    std::function<void()> toThrow;

    bool event(QEvent *event) override
    {
        // Every other event goes straight to `QObject::event`.
        if (event->type() == QEvent::User)
            toThrow();
        return QObject::event(event);
    }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // A pre-routine runs from every `QCoreApplication` constructor. Registering it once lets each
    // test's own start of the program schedule that test's scenario.
    void initTestCase() { qAddPreRoutine(scheduleScenario); }

    void init()
    {
        testsupport::failOnWarnings();
        // Boxes from an earlier test must not count toward this one.
        watchBoxes();
    }

    void cleanup()
    {
        // Clearing both keeps a scenario or hook left by a failed test out of the next one.
        Application::setMessageBoxHook(nullptr);
        scenario() = nullptr;
    }

    void damagedBlockEndsStartUp_data()
    {
        QTest::addColumn<QByteArray>("block");
        // Each damaged case is cut or altered from a valid one-row-per-standard block, so every
        // row has a single fault.
        const std::vector<std::byte> good =
            testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(1), testsupport::Unnamed::Labelled);
        const QByteArray whole(reinterpret_cast<const char *>(good.data()), qsizetype(good.size()));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut inside the header") << whole.left(12);
        QTest::newRow("cut inside the rows") << whole.left(whole.size() - 7);
        QByteArray signature = whole;
        signature[4] = char(signature[4] ^ 0x5A);
        QTest::newRow("wrong signature") << signature;
        QByteArray length = whole;
        length[3] = char(0x40);
        QTest::newRow("length beyond the block") << length;
    }

    void damagedBlockEndsStartUp()
    {
        QFETCH(QByteArray, block);
        // The block's bytes are viewed in place, and the same view is handed both to the data set
        // and to the program.
        const auto bytes = std::as_bytes(std::span(block.constData(), std::size_t(block.size())));
        QString expected;
        try {
            // Opening the block directly first gives the exact error text the program's box must
            // show.
            catalogue::CatalogueDataSet().open(bytes);
            QFAIL("the block opens");
        } catch (const catalogue::CatalogueError &error) {
            expected = QString::fromUtf8(error.what());
        }
        bool windowShown = false;
        // Records whether a main window existed by the time the scenario got to run; a damaged
        // block must stop start-up before one appears.
        scenario() = [&] { windowShown = mainWindow() != nullptr; };

        const int exitCode = run(bytes);

        QVERIFY(exitCode != 0);
        QVERIFY(!windowShown);
        // Exactly one error box, not one per failing step.
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes()[0].title, QStringLiteral("Балкосбор 1.2"));
        QCOMPARE(boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!expected.isEmpty());
        QVERIFY(boxes()[0].text.startsWith(expected));
        // The box holds the error's text and at most one more character, such as a full stop added
        // at its end.
        QVERIFY(boxes()[0].text.size() - expected.size() <= 1);
    }

    void normalCloseExitsWithZero()
    {
        const std::vector<std::byte> block =
            testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(2), testsupport::Unnamed::Labelled);
        bool started = false;
        scenario() = [&] {
            TForm1 *form = mainWindow();
            QVERIFY(form != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QList<TFAbout *> abouts = form->findChildren<TFAbout *>();
            QCOMPARE(abouts.size(), 1);
            QVERIFY(abouts[0]->isHidden());
            QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Балкосбор 1.2"));
            // `recordCount` counts the rows the data set shows, so all 92 rows must be shown at
            // start.
            QCOMPARE(form->catalogueDataSet().recordCount(), std::size_t(92)); // 2 rows of each of 46
            started = true;
        };
        QCOMPARE(run(block), 0);
        QVERIFY(started);
        // A normal run shows no error box.
        QCOMPARE(boxes().size(), 0);
    }

    void handlerErrorIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("standardException");
        QTest::addColumn<QString>("shown");
        // Per the expected texts, a full stop is appended when the message's last character sorts
        // after '.', as a letter, digit, '?' or '/' does. It is not appended after a '.', ')' or
        // '-'. An empty message, or a thrown value that is not a standard exception, shows an
        // empty text.
        QTest::newRow("engine failure") << "Error loading MIDAS.DLL" << true << "Error loading MIDAS.DLL.";
        QTest::newRow("ends in a full stop") << "Каталог закрыт." << true << "Каталог закрыт.";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("Cyrillic letter") << "Ошибка" << true << "Ошибка.";
        QTest::newRow("digit") << "Строка 5" << true << "Строка 5.";
        QTest::newRow("question mark sorts after") << "Почему?" << true << "Почему?.";
        QTest::newRow("slash sorts after") << "a/" << true << "a/.";
        QTest::newRow("bracket sorts before") << "(см. выше)" << true << "(см. выше)";
        QTest::newRow("hyphen sorts before") << "a-" << true << "a-";
        QTest::newRow("not a standard exception") << "" << false << "";
    }

    void handlerErrorIsShownAndTheProgramGoesOn()
    {
        QFETCH(QString, message);
        QFETCH(bool, standardException);
        QFETCH(QString, shown);
        const std::vector<std::byte> block =
            testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(1), testsupport::Unnamed::Labelled);
        bool wentOn = false;
        scenario() = [&] {
            TForm1 *form = mainWindow();
            QVERIFY(form != nullptr);
            // The thrower lives on this scenario's stack. It outlives the posted event, because
            // `qWaitFor` below delivers that event before the scenario returns.
            Thrower thrower;
            const std::string text = message.toStdString();
            thrower.toThrow = [&] {
                if (standardException)
                    throw std::runtime_error(text);
                // A thrown `int` checks a value that is not a `std::exception`.
                throw 42;
            };
            QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
            // `qWaitFor` processes events, which delivers the posted event, so the throw happens
            // inside the program's event handling.
            QVERIFY(QTest::qWaitFor([] { return !boxes().isEmpty(); }));
            // The loop goes on: the window still answers its keys.
            QTest::keyClick(form->findChild<QWidget *>("DBGrid1"), Qt::Key_Down);
            // After the key press, the current row must have moved from 0 to 1, which shows the
            // grid still handles input once the error box is closed.
            wentOn = form->isVisible() && form->catalogueDataSet().current() == 1;
        };
        QCOMPARE(run(block), 0);
        QVERIFY(wentOn);
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes()[0].text, shown);
        QCOMPARE(boxes()[0].title, QStringLiteral("Балкосбор 1.2"));
        QCOMPARE(boxes()[0].icon, QMessageBox::Critical);
    }

    // Qt's own dialogs speak Russian, whatever the system's language.
    void qtDialogsSpeakRussian_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("C") << "C";
        QTest::newRow("ru_RU") << "ru_RU";
    }

    void qtDialogsSpeakRussian()
    {
        QFETCH(QString, locale);
        // The system locale is kept so it can be restored for the tests that follow.
        const QLocale system;
        QLocale::setDefault(QLocale(locale));
        const std::vector<std::byte> block =
            testsupport::catalogueBlock(testsupport::rowsOfEveryStandard(1), testsupport::Unnamed::Labelled);
        QStringList boxButtons;
        QStringList dialogButtons;
        scenario() = [&] {
            QMessageBox box(QMessageBox::Question, QString(), QString(),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                boxButtons << box.button(button)->text().remove(u'&');
            QFileDialog dialog;
            // Without this option the platform's own dialog could be used, and it has no Qt button
            // box to read.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Only the texts are compared; ampersands, which mark shortcut letters, are removed
            // above and here.
            for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
                dialogButtons << button->text().remove(u'&');
        };
        const int exitCode = run(block);
        // The default locale is restored before any check, so a failing comparison cannot leave
        // the test locale behind.
        QLocale::setDefault(system);
        QCOMPARE(exitCode, 0);
        QCOMPARE(boxButtons, (QStringList{"Да", "Нет", "Отмена"}));
        // Sorted, because the order of the buttons in a button box depends on the platform's
        // style.
        dialogButtons.sort();
        QCOMPARE(dialogButtons, (QStringList{"Отмена", "Сохранить"}));
    }
};

QTEST_APPLESS_MAIN(StartupTest)
#include "tst_startup.moc"
