#include "tfabout.h"
#include "ui_tfabout.h"

#include "icons.h"

#include <QDesktopServices>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString LogoPath = QStringLiteral(":/logo.svg");

// The face the window was laid out for, then the faces closest to it (its TrueType successor
// first, then faces of similar width). QFont tries them in order before it falls back on the
// platform's own substitute.
const QStringList FontFamilies = {
    QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
    QStringLiteral("Tahoma"),        QStringLiteral("Liberation Sans"),
    QStringLiteral("Arimo"),         QStringLiteral("Nimbus Sans"),
    QStringLiteral("DejaVu Sans"),
};

// A substitute is never shrunk below this, whatever it costs the layout.
constexpr int MinPixelSize = 8;

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// A text of the window; a word of the sentence Label3 to Label5 names the text it follows.
struct Text {
    QLabel *label;
    int follows = -1;
};

// The faces the positions were designed in; the TrueType successor keeps the metrics.
bool isDesignedFace(const QFont &f)
{
    const QString family = QFontInfo(f).family();
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Microsoft Sans Serif");
}

// Where each text lands with font f. A word-wrapped text fills its box's width and grows down
// from the top; any other text is as wide as itself plus a space, so neighbouring words stay
// apart. In the designed face every text starts at its designed place. A substitute's words
// are wider or narrower, so there a word of the sentence follows the word before it, and the
// sentence still reads as one line. A line's last pixel row is leading and may touch the text
// below it.
std::vector<QRect> textAreas(const std::vector<Text> &texts, const QFont &f)
{
    const QFontMetrics fm(f);
    const bool designed = isDesignedFace(f);
    std::vector<QRect> areas;
    for (const Text &text : texts) {
        const QRect box = text.label->geometry();
        if (text.label->wordWrap()) {
            const QRect wrapped = fm.boundingRect(QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.label->text());
            areas.emplace_back(box.topLeft(), QSize(box.width(), wrapped.height() - 1));
            continue;
        }
        QPoint at = box.topLeft();
        if (!designed && text.follows >= 0)
            at.setX(areas[size_t(text.follows)].right() + 1);
        const int width = fm.horizontalAdvance(text.label->text()) + fm.horizontalAdvance(QLatin1Char(' '));
        areas.emplace_back(at, QSize(width, fm.height() - 1));
    }
    return areas;
}

// True when every text stays inside the window and clear of the other texts and the obstacles.
bool textsFit(const std::vector<QRect> &areas, const std::vector<QRect> &obstacles, const QRect &client)
{
    for (size_t i = 0; i < areas.size(); ++i) {
        const QRect &area = areas[i];
        const auto clashes = [&area](const QRect &other) { return area.intersects(other); };
        if (!client.contains(area) || std::any_of(areas.begin(), areas.begin() + std::ptrdiff_t(i), clashes)
            || std::any_of(obstacles.begin(), obstacles.end(), clashes))
            return false;
    }
    return true;
}

} // namespace

TFAbout::TFAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TFAbout>()), urlOpener(openWithDesktop)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // No control here takes the focus, so the window holds it itself: keys, and the wheel
    // turns the application makes into keys, then reach it.
    setFocusPolicy(Qt::StrongFocus);

    ui->Label6->setText(ui->Label6->text() + QString::fromLatin1(ContactEmail));
    ui->Label7->setText(QString::fromLatin1(WebSite));

    setWindowIcon(icons::program());
    // The face is chosen now; measuring it and loading the logo wait for the first showing,
    // so a window that stays hidden costs the program's start-up nothing.
    QFont f = font();
    f.setFamilies(FontFamilies);
    setFont(f);

    ui->Label4->installEventFilter(this);
    ui->Label7->installEventFilter(this);
}

TFAbout::~TFAbout() = default;

void TFAbout::setUrlOpener(UrlOpener opener)
{
    urlOpener = opener ? std::move(opener) : UrlOpener(openWithDesktop);
}

// The single-line labels size themselves to their text. "MS Sans Serif" is narrow; where a
// wider or taller substitute stands in for it, the substitute is stepped down a pixel at a
// time until the texts no longer run into each other.
void TFAbout::fitFont()
{
    QFont f = font();

    const std::vector<Text> texts = {{ui->Label1},    {ui->Label2}, {ui->Label3}, {ui->Label4, 2},
                                     {ui->Label5, 3}, {ui->Label6}, {ui->Label7}};
    const std::vector<QRect> obstacles = {ui->Image1->geometry(), ui->Panel2->geometry()};
    std::vector<QRect> areas = textAreas(texts, f);
    for (int px = QFontInfo(f).pixelSize(); px > MinPixelSize && !textsFit(areas, obstacles, rect());) {
        f.setPixelSize(--px);
        areas = textAreas(texts, f);
    }

    setFont(f);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].label->wordWrap()) {
            texts[i].label->adjustSize();
            texts[i].label->move(areas[i].topLeft());
        }
    }
}

// Centred on the screen, not over the main window.
void TFAbout::centreOnScreen()
{
    const QScreen *target = parentWidget() ? parentWidget()->window()->screen() : screen();
    if (!target)
        return;
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
}

void TFAbout::showEvent(QShowEvent *event)
{
    if (!prepared) {
        prepared = true;
        if (QFile::exists(LogoPath))
            ui->Image1->load(LogoPath);
        fitFont();
    }
    centreOnScreen();
    QDialog::showEvent(event);
}

// A link opens on a left click: press and release on the same link.
bool TFAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Label4 || watched == ui->Label7) {
        auto *link = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (event->type() == QEvent::MouseButtonPress) {
                    pressedLink = link;
                } else {
                    const bool clicked = pressedLink == link && link->rect().contains(mouse->position().toPoint());
                    pressedLink = nullptr;
                    if (clicked)
                        link == ui->Label4 ? Label4Click() : Label7Click();
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label4Click()
{
    urlOpener(QUrl(QString::fromLatin1(AuthorsPage)));
}

void TFAbout::Label7Click()
{
    urlOpener(QUrl(ui->Label7->text()));
}
