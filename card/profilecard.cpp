/*
 * Shows one stored row, or a pair built from it, in a card window. Every show path ends in
 * present, which looks the row up, builds and validates any pair, computes the property groups and
 * drawing, then fills the labels, drawing view, property table and check tab. drawable_ decides
 * which buttons work. follows_ decides whether grid moves re-present: openFromGrid sets it,
 * showProfile and showPair clear it. The button handlers read profile_ when clicked, so they act
 * on whatever was presented last.
 */
#include "profilecard.h"

#include <stdexcept>

#include "cardactions.h"
#include "checkpanel.h"
#include "escapeclose.h"
#include "windowplacement.h"
#include "ui_profilecard.h"

ProfileCard::ProfileCard(Lookup lookup, CheckLookup checkLookup, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ProfileCard>()), lookup_(std::move(lookup)),
      checkLookup_(std::move(checkLookup))
{
    ui->setupUi(this);
    closeOnEscape(this);
    openOnScreen(this);
    QFont large = ui->title->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    ui->title->setFont(large);
    // The provenance line takes the placeholder colour so it reads as secondary to the title.
    QPalette muted = ui->provenance->palette();
    muted.setColor(QPalette::WindowText, muted.color(QPalette::PlaceholderText));
    ui->provenance->setPalette(muted);
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);
    // The initial sizes 540 and 360 keep the same 3:2 split as the stretch factors.
    ui->splitter->setSizes({540, 360});

    connect(ui->copyDrawing, &QPushButton::clicked, this, [this] { card::copyDrawingOf(profile_); });
    connect(ui->saveDrawing, &QPushButton::clicked, this, [this] { card::saveDrawingAs(this, profile_); });
    connect(ui->print, &QPushButton::clicked, this, [this] { card::printSheet(this, profile_); });
    connect(ui->savePdf, &QPushButton::clicked, this, [this] { card::saveSheetAs(this, profile_); });
    connect(ui->customSection, &QPushButton::clicked, this, [this] { emit customSectionRequested(profile_); });
    // Nothing is emitted before any row has been presented; while a pair is shown, its base row,
    // arrangement and gap go out instead of the single row.
    connect(ui->addToList, &QPushButton::clicked, this, [this] {
        if (row_ && profile_.pair)
            emit addPairToListRequested(*row_, profile_.pair->arrangement, profile_.pair->gap);
        else if (row_)
            emit addToListRequested(*row_);
    });
    // These stay disabled until a present yields a drawable section; "add to list" is not among
    // them.
    for (QPushButton *button : {ui->copyDrawing, ui->saveDrawing, ui->customSection, ui->print, ui->savePdf})
        button->setEnabled(false);
}

ProfileCard::~ProfileCard() = default;

void ProfileCard::showProfile(std::size_t storedRow)
{
    follows_ = false;
    present(storedRow);
    bringUp();
}

void ProfileCard::showPair(std::size_t baseRow, sections::Arrangement arrangement, double gap)
{
    follows_ = false;
    present(baseRow, card::PairPlacement{arrangement, gap});
    bringUp();
}

void ProfileCard::showChecked(std::size_t storedRow, const design::Member &member)
{
    // The member is set and its tab chosen first; showProfile then stops grid following, so a
    // checked result is not replaced by later grid moves.
    setMember(member);
    showProfile(storedRow);
}

void ProfileCard::showCheckedPair(std::size_t baseRow, sections::Arrangement arrangement, double gap,
                                  const design::Member &member)
{
    setMember(member);
    showPair(baseRow, arrangement, gap);
}

void ProfileCard::openFromGrid(std::size_t storedRow)
{
    follows_ = true;
    present(storedRow);
    bringUp();
}

void ProfileCard::followGrid(std::size_t storedRow)
{
    // Re-presents only while following, and only when the row differs or a pair is shown; a shown
    // pair is then replaced by the row's single profile.
    if (follows_ && (row_ != storedRow || profile_.pair))
        present(storedRow);
}

void ProfileCard::setMember(const design::Member &member)
{
    ui->check->setMember(member);
    ui->tabs->setCurrentWidget(ui->check);
}

void ProfileCard::bringUp()
{
    show();
    raise();
    activateWindow();
}

void ProfileCard::present(std::size_t storedRow, std::optional<card::PairPlacement> pair)
{
    // row_ is set even when the lookup finds nothing, so "add to list" still emits that row.
    row_ = storedRow;
    // Without a lookup, every row counts as not found.
    const std::optional<card::ProfileData> found = lookup_ ? lookup_(storedRow) : std::nullopt;
    profile_ = found.value_or(card::ProfileData{});
    // A pair is built only from a found profile.
    if (found && pair)
        profile_ = card::pairOf(profile_, *pair);
    drawable_ = false;
    std::vector<card::PropertyGroup> groups;
    card::ProfileDrawing drawing;
    // This default covers a found row with unknown dimensions; it is overwritten below for a
    // missing row and for a section that fails.
    QString note = QStringLiteral("Размеры этого профиля неизвестны.");
    if (found && found->dimensionsKnown) {
        // Only pairs are validated here; of several problems, only the first is shown.
        const std::vector<sections::Problem> problems =
            pair ? sections::validateBuiltUp(card::builtUp(profile_)) : std::vector<sections::Problem>{};
        if (!problems.empty()) {
            note = QStringLiteral("Составное сечение невозможно: %1 — %2")
                       .arg(QString::fromStdString(problems.front().dimension),
                            QString::fromStdString(problems.front().reason));
        } else {
            // drawable_ turns true only after both the groups and the drawing succeed; on an
            // invalid_argument the groups are cleared, so no partial values reach the table.
            try {
                groups = card::propertyGroups(profile_);
                drawing = card::drawingOf(profile_);
                drawable_ = true;
            } catch (const std::invalid_argument &error) {
                groups.clear();
                note = QStringLiteral("Сечение невозможно: ") + QString::fromUtf8(error.what());
            }
        }
    }
    // A missing row gives an empty title, and the window is then titled just "Профиль".
    const QString title = found ? card::cardTitle(profile_) : QString();
    if (!found)
        note = QStringLiteral("Нет такого профиля.");
    ui->title->setText(title);
    ui->standard->setText(profile_.standard);
    ui->provenance->setText(profile_.provenance);
    ui->provenance->setToolTip(profile_.provenanceDetails);
    ui->provenance->setVisible(!profile_.provenance.isEmpty());
    ui->drawing->setDrawing(drawing, note);
    card::showProperties(ui->properties, groups);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Профиль") : QStringLiteral("Профиль — ") + title);
    for (QPushButton *button : {ui->copyDrawing, ui->saveDrawing, ui->customSection, ui->print, ui->savePdf})
        button->setEnabled(drawable_);

    // The description carries the designation and standard; its third member is left empty.
    const design::SheetProfile about{profile_.designation.toStdString(), profile_.standard.toStdString(), {}};
    if (!pair) {
        // Check values are looked up only for a found single row; the drawing is passed along even
        // when empty.
        const std::optional<design::Profile> checked = found && checkLookup_ ? checkLookup_(storedRow) : std::nullopt;
        ui->check->setProfile(checked, about, drawing);
        return;
    }
    // A pair is checked with the values of its geometry; one that cannot be built is not.
    std::optional<design::Profile> checked;
    design::SheetProfile pairAbout = about;
    // An undrawable pair gets no check values and keeps the single profile's description.
    if (drawable_) {
        checked = design::builtUpProfile(card::builtUp(profile_));
        pairAbout = design::builtUpSheetProfile(about, card::builtUp(profile_));
    }
    ui->check->setProfile(checked, pairAbout, drawing, pair->arrangement);
}
