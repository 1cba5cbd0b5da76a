/*
 * A panel that checks a steel member against the chosen profile. Combo boxes and line edits hold
 * the member's inputs as texts, and every change runs refresh. refresh reads them back through
 * checkinput::readMember and marks the boxes with problems. When both a member and a profile
 * exist, it builds a design sheet that is shown and offered for copying, printing and PDF.
 * setProfile and setMember feed the panel from outside. showTexts fills the fields under filling_,
 * so their signals do not refresh half-filled inputs, and purposeKind_ records which kind the
 * purpose list was built for.
 */
#include "checkpanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

#include "checksheet.h"
#include "fieldmark.h"
#include "savedialog.h"
#include "ui_checkpanel.h"

namespace {

// The locale's decimal separator, used for texts both shown and read; a comma when the locale
// gives none.
QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char(',') : point.front();
}

// The steel box's last entry: Ry typed into its own box.
const QString typedRyChoice = QStringLiteral("Ry вручную");

// Box index 0 maps to no type, taken from the profile; indexes 1 to 3 map to a, b and c.
std::optional<design::SectionType> typeOf(int index)
{
    constexpr design::SectionType types[] = {design::SectionType::A, design::SectionType::B, design::SectionType::C};
    return index >= 1 && index <= 3 ? std::optional(types[index - 1]) : std::nullopt;
}

int indexOf(const std::optional<design::SectionType> &type)
{
    // The inverse of typeOf, which holds only while A, B and C have the values 0, 1 and 2.
    return type ? int(*type) + 1 : 0;
}

// A file name from the designation: characters no file system takes become '_'.
QString suggestedName(const std::string &designation)
{
    // Prefixes the designation, then replaces characters that file systems reject; e.g. "I 20/1"
    // gives "Проверка I 20_1.pdf".
    QString name = QStringLiteral("Проверка ") + QString::fromStdString(designation);
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name + QStringLiteral(".pdf");
}

} // namespace

CheckPanel::CheckPanel(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::CheckPanel>())
{
    ui->setupUi(this);
    setStyleSheet(markedFieldStyle());
    for (const design::MemberKindRow &kind : design::memberKindTable)
        ui->kind->addItem(checkinput::kindCaption(kind.kind));
    // Captions come from the input table and are set on the label that the form layout pairs with
    // each field; an input with no field or no label keeps its text.
    for (const design::InputRow &row : design::inputTable)
        if (QWidget *field = this->field(row.input))
            if (auto *label = qobject_cast<QLabel *>(ui->inputs->labelForField(field)))
                label->setText(checkinput::caption(row.input));
    // γc is shown here with a decimal comma whatever the locale, in both the checkbox text and its
    // tooltip.
    const QString trussWeb = QString::number(design::trussWebGammaC).replace(QLatin1Char('.'), QLatin1Char(','));
    ui->trussWeb->setText(QStringLiteral("γc = %1: сжатый элемент решётки фермы").arg(trussWeb));
    ui->trussWeb->setToolTip(
        QStringLiteral(
            "Сжатый элемент решётки фермы таврового сечения из двух уголков: γc = %1 по табл. 1 СП 16.13330.2017")
            .arg(trussWeb));
    for (const std::string_view grade : design::steelGrades())
        ui->steel->addItem(QString::fromUtf8(grade.data(), qsizetype(grade.size())));
    // The manual-Ry entry is last, which showTexts relies on: an empty steel text selects the last
    // index.
    ui->steel->addItem(typedRyChoice);
    for (QComboBox *type : {ui->typeX, ui->typeY})
        type->addItems({QStringLiteral("по профилю"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The purposes' captions are long: the box stays narrow and shows the whole caption in its list.
    ui->purpose->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->purpose->setMinimumContentsLength(14);
    ui->load->addItems({QStringLiteral("равномерная"), QStringLiteral("сосредоточенная в середине пролёта")});
    ui->flange->addItems({QStringLiteral("к верхнему поясу"), QStringLiteral("к нижнему поясу")});
    // The first pane keeps its width when the splitter grows; the sheet pane takes the extra
    // space.
    ui->checkSplitter->setStretchFactor(0, 0);
    ui->checkSplitter->setStretchFactor(1, 1);
    ui->checkSplitter->setSizes({300, 600});

    // The starting member is a column of С255; design::Steel::grade must know that grade, since
    // its result is dereferenced here.
    design::Member start;
    start.steel = *design::Steel::grade("С255");
    start.purpose = design::Purpose::Column;
    showTexts(checkinput::memberTexts(start, decimalSeparator()));

    // Connected after the first fill, so that fill raises no refresh; the refresh at the end of
    // the constructor covers it.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &CheckPanel::refresh);
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &CheckPanel::refresh);
    // The checkbox fills or restores γc first, so refresh then reads the boxes as they now stand.
    connect(ui->trussWeb, &QCheckBox::toggled, this, [this](bool take) {
        takeTrussWebGammaC(take);
        refresh();
    });

    // Each sheet command does nothing while no sheet exists; refresh also disables the buttons in
    // that state.
    connect(ui->copySheet, &QPushButton::clicked, this, [this] {
        if (sheet_)
            card::copyCheckSheet(*sheet_, decimalSeparator());
    });
    connect(ui->printSheet, &QPushButton::clicked, this, [this] {
        if (!sheet_)
            return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QString::fromStdString(sheet_->profile.designation));
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Печать"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The document is built only once the dialog is accepted, using the drawing kept by the
        // last setProfile.
        const auto document = card::checkSheetDocument(*sheet_, decimalSeparator(), &drawing_);
        card::printCheckSheet(*document, printer);
    });
    connect(ui->saveSheetPdf, &QPushButton::clicked, this, [this] {
        if (!sheet_)
            return;
        const QString caption = QStringLiteral("Сохранить PDF");
        const QString path = askSaveFileName(this, caption, QString(), suggestedName(sheet_->profile.designation),
                                             QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
        if (path.isEmpty())
            return;
        const QString failure = card::saveCheckSheetPdf(*sheet_, decimalSeparator(), &drawing_, path);
        if (!failure.isEmpty())
            QMessageBox::warning(
                this, caption,
                QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(QDir::toNativeSeparators(path), failure));
    });
    // Runs the first refresh so the rows, buttons and sheet reflect the starting member.
    refresh();
}

CheckPanel::~CheckPanel() = default;

void CheckPanel::setProfile(const std::optional<design::Profile> &profile, const design::SheetProfile &about,
                            const card::ProfileDrawing &drawing, std::optional<sections::Arrangement> pair)
{
    // Everything refresh needs is stored before it is called; the drawing is kept so the sheet
    // commands can paint it later.
    profile_ = profile;
    about_ = about;
    drawing_ = drawing;
    pair_ = pair;
    // A pair offers only the kinds pairs take; a kind it does not take gives way to the first.
    if (auto *kinds = qobject_cast<QStandardItemModel *>(ui->kind->model()))
        for (const design::MemberKindRow &k : design::memberKindTable)
            kinds->item(int(k.kind))->setEnabled(!pair || k.pairs);
    // Disabled kinds cannot be picked, but the current one may already be such a kind. It is
    // switched to Compression under filling_, so refresh runs only once, below.
    if (pair && !design::pairsTake(kind())) {
        filling_ = true;
        ui->kind->setCurrentIndex(int(design::MemberKind::Compression));
        filling_ = false;
    }
    refresh();
    // A new profile shows its sheet from the top, unlike an edit, whose scroll position refresh
    // keeps.
    ui->sheet->verticalScrollBar()->setValue(0);
}

bool CheckPanel::trussWebApplies() const
{
    // True only for a pair, and only when design says its arrangement and the current kind take
    // the truss web γc.
    return pair_ && design::trussWebGammaCApplies(*pair_, kind());
}

// Taking the truss web member's γc fills the γc box and holds it; letting go gives back what
// was typed before.
void CheckPanel::takeTrussWebGammaC(bool take)
{
    // Under filling_, so the text changes below do not refresh mid-switch; the caller refreshes
    // afterwards.
    filling_ = true;
    if (take) {
        // The typed value is saved only when taking. It is restored only while the box is still
        // read-only, i.e. held, so a second release does not overwrite later typing.
        typedGammaC_ = ui->gammaC->text();
        ui->gammaC->setText(QString::number(design::trussWebGammaC).replace(QLatin1Char('.'), decimalSeparator()));
    } else if (ui->gammaC->isReadOnly()) {
        ui->gammaC->setText(typedGammaC_);
    }
    ui->gammaC->setReadOnly(take);
    filling_ = false;
}

void CheckPanel::setMember(const design::Member &member)
{
    showTexts(checkinput::memberTexts(member, decimalSeparator()));
    refresh();
    ui->sheet->verticalScrollBar()->setValue(0);
}

QLineEdit *CheckPanel::box(design::Input input) const
{
    using design::Input;
    // The line edit of a typed input; the choice inputs have none and give nullptr, which callers
    // use to skip them.
    switch (input) {
    case Input::Ry:
        return ui->ry;
    case Input::GammaC:
        return ui->gammaC;
    case Input::LambdaU:
        return ui->lambdaU;
    case Input::N:
        return ui->n;
    case Input::Lx:
        return ui->lx;
    case Input::Ly:
        return ui->ly;
    case Input::M:
        return ui->m;
    case Input::MxOut:
        return ui->mxOut;
    case Input::Q:
        return ui->q;
    case Input::Lb:
        return ui->lb;
    case Input::Span:
        return ui->span;
    case Input::Qn:
        return ui->qn;
    case Input::Pn:
        return ui->pn;
    case Input::DeflectionLimit:
        return ui->deflectionLimit;
    case Input::Purpose:
    case Input::TypeX:
    case Input::TypeY:
    case Input::Load:
    case Input::Flange:
        break;
    }
    return nullptr;
}

QWidget *CheckPanel::field(design::Input input) const
{
    using design::Input;
    // Any input's widget: the combo box for a choice, otherwise its line edit. This widget is the
    // row that the form layout knows.
    switch (input) {
    case Input::TypeX:
        return ui->typeX;
    case Input::TypeY:
        return ui->typeY;
    case Input::Load:
        return ui->load;
    case Input::Flange:
        return ui->flange;
    case Input::Purpose:
        return ui->purpose;
    default:
        return box(input);
    }
}

design::MemberKind CheckPanel::kind() const
{
    // The box was filled in table order, so its index is the table row; clamping makes an empty
    // box (index -1) read as the first kind.
    return design::memberKindTable[std::size_t(
                                       std::clamp(ui->kind->currentIndex(), 0, int(design::memberKindCount) - 1))]
        .kind;
}

checkinput::MemberTexts CheckPanel::texts() const
{
    checkinput::MemberTexts t;
    t.kind = kind();
    // The manual-Ry entry leaves steel empty, the same convention showTexts reads back as that
    // entry.
    if (ui->steel->currentText() != typedRyChoice)
        t.steel = ui->steel->currentText();
    for (const design::InputRow &row : design::inputTable)
        if (const QLineEdit *edit = box(row.input))
            t[row.input] = edit->text();
    t.typeX = typeOf(ui->typeX->currentIndex());
    t.typeY = typeOf(ui->typeY->currentIndex());
    t.load = ui->load->currentIndex() == 1 ? design::LoadKind::Point : design::LoadKind::Uniform;
    t.flange = ui->flange->currentIndex() == 1 ? design::Flange::Bottom : design::Flange::Top;
    const std::vector<checkinput::PurposeChoice> choices = checkinput::purposeChoices(t.kind);
    // A purpose whose λu is not typed clears the λu text, so a hidden box never feeds the reading;
    // with no valid index, t.purpose keeps its default.
    if (const int i = ui->purpose->currentIndex(); i >= 0 && i < int(choices.size())) {
        t.purpose = choices[std::size_t(i)].purpose;
        if (!choices[std::size_t(i)].typed)
            t[design::Input::LambdaU].clear();
    }
    return t;
}

void CheckPanel::showTexts(const checkinput::MemberTexts &t)
{
    {
        // The checkbox is cleared without its signal, so it neither restores an old γc nor
        // refreshes; the read-only hold is then dropped by hand.
        const QSignalBlocker quiet(ui->trussWeb);
        ui->trussWeb->setChecked(false);
    }
    ui->gammaC->setReadOnly(false);
    filling_ = true;
    ui->kind->setCurrentIndex(int(t.kind));
    // An empty steel text selects the last entry, manual Ry; an unknown grade falls back to the
    // first entry because findText's -1 is raised to 0.
    ui->steel->setCurrentIndex(t.steel.isEmpty() ? ui->steel->count() - 1 : std::max(0, ui->steel->findText(t.steel)));
    for (const design::InputRow &row : design::inputTable)
        if (QLineEdit *edit = box(row.input))
            edit->setText(t[row.input]);
    ui->typeX->setCurrentIndex(indexOf(t.typeX));
    ui->typeY->setCurrentIndex(indexOf(t.typeY));
    ui->load->setCurrentIndex(t.load == design::LoadKind::Point ? 1 : 0);
    ui->flange->setCurrentIndex(t.flange == design::Flange::Bottom ? 1 : 0);
    // The purpose list is rebuilt for the new kind, so refresh finds purposeKind_ equal to the
    // kind and keeps the chosen entry.
    fillPurposes(t.kind, checkinput::purposeChoiceOf(t.kind, t));
    filling_ = false;
}

// The purpose list of the kind, at entry chosen.
void CheckPanel::fillPurposes(design::MemberKind k, int chosen)
{
    // Blocked so that clearing and refilling emit no index changes.
    const QSignalBlocker quiet(ui->purpose);
    ui->purpose->clear();
    for (const checkinput::PurposeChoice &c : checkinput::purposeChoices(k))
        ui->purpose->addItem(c.caption);
    ui->purpose->setCurrentIndex(chosen);
    purposeKind_ = k;
}

// Every row the kind reads is shown, whatever was shown before: the rows follow the table
// of inputs and nothing else.
void CheckPanel::showRows()
{
    const design::MemberKind k = kind();
    // Ry's row shows only with the manual-Ry entry; λu's row is hidden again below when the chosen
    // purpose takes no typed λu.
    for (const design::InputRow &row : design::inputTable)
        if (QWidget *w = field(row.input))
            ui->inputs->setRowVisible(
                w, row.need(k) != design::Need::Unused
                       && (row.input != design::Input::Ry || ui->steel->currentText() == typedRyChoice));
    const std::vector<checkinput::PurposeChoice> choices = checkinput::purposeChoices(k);
    const int i = ui->purpose->currentIndex();
    if (i >= 0 && i < int(choices.size()) && !choices[std::size_t(i)].typed)
        ui->inputs->setRowVisible(ui->lambdaU, false);
    // Below the boxes, outside their form: a word-wrapped label among hidden rows of a form
    // trips Qt's height-for-width and squeezes the boxes, and showing it moves none of them.
    ui->pairNote->setVisible(pair_.has_value());
    ui->inputs->setRowVisible(ui->trussWeb, trussWebApplies());
}

void CheckPanel::refresh()
{
    if (filling_)
        return;
    // A checked truss-web box that no longer applies, after a change of kind or pair, is released
    // and γc restored before the texts are read.
    if (ui->trussWeb->isChecked() && !trussWebApplies()) {
        const QSignalBlocker quiet(ui->trussWeb);
        ui->trussWeb->setChecked(false);
        takeTrussWebGammaC(false);
    }
    // Another kind: the same list kept where the table is the same (32), else its default.
    if (kind() != purposeKind_) {
        // The index is kept when the old and new kinds are both tension or both not, the old list
        // had entries and the new one has entries. Moving between tension and any other kind takes
        // the new kind's default.
        const bool sameTable = (kind() == design::MemberKind::Tension) == (purposeKind_ == design::MemberKind::Tension)
                               && ui->purpose->count() > 0 && !checkinput::purposeChoices(kind()).empty();
        fillPurposes(kind(), sameTable ? ui->purpose->currentIndex() : checkinput::defaultPurposeChoice(kind()));
    }
    showRows();
    const checkinput::MemberReading reading = checkinput::readMember(texts());
    // Every line edit is unmarked first, then only those with a problem get its reason; problems
    // of choice inputs have no box and appear only in the list.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        markField(edit, QString());
    QString problems;
    for (const checkinput::InputProblem &p : reading.problems) {
        if (QLineEdit *edit = box(p.input))
            markField(edit, p.reason);
        problems += QStringLiteral("<li>") + p.reason.toHtmlEscaped() + QStringLiteral("</li>");
    }
    member_ = reading.member;
    // The old sheet is dropped before a new one is built, so a failed reading leaves no stale
    // sheet behind the buttons.
    sheet_.reset();
    // The pair's truss-web flag follows the checkbox on every refresh, so the sheet is built with
    // its current state.
    if (about_.pair)
        about_.pair->trussWebGammaC = ui->trussWeb->isChecked();
    if (member_ && profile_)
        sheet_ = design::makeSheet(about_, *profile_, *member_, design::check(*profile_, *member_));
    for (QPushButton *button : {ui->copySheet, ui->printSheet, ui->saveSheetPdf})
        button->setEnabled(sheet_.has_value());
    if (sheet_) {
        // An edit keeps the place the user reads at.
        const int scrolled = ui->sheet->verticalScrollBar()->value();
        card::fillCheckSheet(*ui->sheet->document(), *sheet_, decimalSeparator(), &drawing_);
        // Moving the cursor to the document's start keeps the view from scrolling to a cursor left
        // elsewhere; the saved position is then put back.
        ui->sheet->setTextCursor(QTextCursor(ui->sheet->document()));
        ui->sheet->verticalScrollBar()->setValue(scrolled);
    } else if (!profile_) {
        ui->sheet->setHtml(QStringLiteral("<p>Этот профиль не проверяется: для него нет значений каталога.</p>"));
    } else {
        ui->sheet->setHtml(QStringLiteral("<p>Исправьте данные элемента:</p><ul>") + problems
                           + QStringLiteral("</ul>"));
    }
}
