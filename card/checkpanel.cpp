#include "checkpanel.h"

#include <QCheckBox>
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

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char(',') : point.front();
}

// The steel box's last entry: Ry typed into its own box.
const QString typedRyChoice = QStringLiteral("Ry вручную");

std::optional<design::SectionType> typeOf(int index)
{
    constexpr design::SectionType types[] = {design::SectionType::A, design::SectionType::B, design::SectionType::C};
    return index >= 1 && index <= 3 ? std::optional(types[index - 1]) : std::nullopt;
}

int indexOf(const std::optional<design::SectionType> &type)
{
    return type ? int(*type) + 1 : 0;
}

// A file name from the designation: characters no file system takes become '_'.
QString suggestedName(const std::string &designation)
{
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
    ui->kind->addItems({QStringLiteral("Центрально сжатый"), QStringLiteral("Центрально растянутый"),
                        QStringLiteral("Изгибаемый (ось x)")});
    for (const std::string_view grade : design::steelGrades())
        ui->steel->addItem(QString::fromUtf8(grade.data(), qsizetype(grade.size())));
    ui->steel->addItem(typedRyChoice);
    for (QComboBox *type : {ui->typeX, ui->typeY})
        type->addItems({QStringLiteral("по профилю"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ui->load->addItems({QStringLiteral("равномерная"), QStringLiteral("сосредоточенная в середине пролёта")});
    ui->flange->addItems({QStringLiteral("к верхнему поясу"), QStringLiteral("к нижнему поясу")});
    ui->checkSplitter->setStretchFactor(0, 0);
    ui->checkSplitter->setStretchFactor(1, 1);
    ui->checkSplitter->setSizes({300, 600});

    design::Member start;
    start.steel = *design::Steel::grade("С255");
    showTexts(checkinput::memberTexts(start, decimalSeparator()));

    for (QLineEdit *edit : findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &CheckPanel::refresh);
    for (QComboBox *combo : findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &CheckPanel::refresh);
    connect(ui->trussWeb, &QCheckBox::toggled, this, [this](bool take) {
        takeTrussWebGammaC(take);
        refresh();
    });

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
    refresh();
}

CheckPanel::~CheckPanel() = default;

void CheckPanel::setProfile(const std::optional<design::Profile> &profile, const design::SheetProfile &about,
                            const card::ProfileDrawing &drawing, std::optional<sections::Arrangement> pair)
{
    profile_ = profile;
    about_ = about;
    drawing_ = drawing;
    pair_ = pair;
    // Pairs are checked in compression and tension only.
    if (auto *kinds = qobject_cast<QStandardItemModel *>(ui->kind->model()))
        kinds->item(int(design::MemberKind::Bending))->setEnabled(!pair);
    if (pair && ui->kind->currentIndex() == int(design::MemberKind::Bending)) {
        filling_ = true;
        ui->kind->setCurrentIndex(int(design::MemberKind::Compression));
        filling_ = false;
    }
    refresh();
    ui->sheet->verticalScrollBar()->setValue(0);
}

bool CheckPanel::trussWebApplies() const
{
    return pair_ && design::isTeeOfAngles(*pair_) && ui->kind->currentIndex() == int(design::MemberKind::Compression);
}

// Taking the truss web member's γc fills the γc box and holds it; letting go gives back what
// was typed before.
void CheckPanel::takeTrussWebGammaC(bool take)
{
    filling_ = true;
    if (take) {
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

checkinput::MemberTexts CheckPanel::texts() const
{
    checkinput::MemberTexts t;
    constexpr design::MemberKind kinds[] = {design::MemberKind::Compression, design::MemberKind::Tension,
                                            design::MemberKind::Bending};
    t.kind = kinds[std::clamp(ui->kind->currentIndex(), 0, 2)];
    if (ui->steel->currentText() != typedRyChoice)
        t.steel = ui->steel->currentText();
    t.ry = ui->ry->text();
    t.gammaC = ui->gammaC->text();
    t.lambdaU = ui->lambdaU->text();
    t.N = ui->n->text();
    t.lx = ui->lx->text();
    t.ly = ui->ly->text();
    t.typeX = typeOf(ui->typeX->currentIndex());
    t.typeY = typeOf(ui->typeY->currentIndex());
    t.M = ui->m->text();
    t.Q = ui->q->text();
    t.lb = ui->lb->text();
    t.load = ui->load->currentIndex() == 1 ? design::LoadKind::Point : design::LoadKind::Uniform;
    t.flange = ui->flange->currentIndex() == 1 ? design::Flange::Bottom : design::Flange::Top;
    t.span = ui->span->text();
    t.qn = ui->qn->text();
    t.pn = ui->pn->text();
    t.deflectionLimit = ui->deflectionLimit->text();
    return t;
}

void CheckPanel::showTexts(const checkinput::MemberTexts &t)
{
    {
        const QSignalBlocker quiet(ui->trussWeb);
        ui->trussWeb->setChecked(false);
    }
    ui->gammaC->setReadOnly(false);
    filling_ = true;
    ui->kind->setCurrentIndex(int(t.kind));
    ui->steel->setCurrentIndex(t.steel.isEmpty() ? ui->steel->count() - 1 : std::max(0, ui->steel->findText(t.steel)));
    ui->ry->setText(t.ry);
    ui->gammaC->setText(t.gammaC);
    ui->lambdaU->setText(t.lambdaU);
    ui->n->setText(t.N);
    ui->lx->setText(t.lx);
    ui->ly->setText(t.ly);
    ui->typeX->setCurrentIndex(indexOf(t.typeX));
    ui->typeY->setCurrentIndex(indexOf(t.typeY));
    ui->m->setText(t.M);
    ui->q->setText(t.Q);
    ui->lb->setText(t.lb);
    ui->load->setCurrentIndex(t.load == design::LoadKind::Point ? 1 : 0);
    ui->flange->setCurrentIndex(t.flange == design::Flange::Bottom ? 1 : 0);
    ui->span->setText(t.span);
    ui->qn->setText(t.qn);
    ui->pn->setText(t.pn);
    ui->deflectionLimit->setText(t.deflectionLimit);
    filling_ = false;
}

void CheckPanel::showRows()
{
    const bool bending = ui->kind->currentIndex() == int(design::MemberKind::Bending);
    const bool compression = ui->kind->currentIndex() == int(design::MemberKind::Compression);
    for (QWidget *w : {static_cast<QWidget *>(ui->n), static_cast<QWidget *>(ui->lx), static_cast<QWidget *>(ui->ly),
                       static_cast<QWidget *>(ui->lambdaU)})
        ui->inputs->setRowVisible(w, !bending);
    for (QWidget *w : {ui->typeX, ui->typeY})
        ui->inputs->setRowVisible(w, compression);
    for (QWidget *w :
         {static_cast<QWidget *>(ui->m), static_cast<QWidget *>(ui->q), static_cast<QWidget *>(ui->lb),
          static_cast<QWidget *>(ui->load), static_cast<QWidget *>(ui->flange), static_cast<QWidget *>(ui->span),
          static_cast<QWidget *>(ui->qn), static_cast<QWidget *>(ui->pn), static_cast<QWidget *>(ui->deflectionLimit)})
        ui->inputs->setRowVisible(w, bending);
    ui->inputs->setRowVisible(ui->ry, ui->steel->currentText() == typedRyChoice);
    ui->inputs->setRowVisible(ui->pairNote, pair_.has_value());
    ui->inputs->setRowVisible(ui->trussWeb, trussWebApplies());
}

QLineEdit *CheckPanel::box(const QString &input) const
{
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"steel", ui->ry},
        {"gammaC", ui->gammaC},
        {"lambdaU", ui->lambdaU},
        {"N", ui->n},
        {"lx", ui->lx},
        {"ly", ui->ly},
        {"M", ui->m},
        {"Q", ui->q},
        {"lb", ui->lb},
        {"span", ui->span},
        {"qn", ui->qn},
        {"pn", ui->pn},
        {"deflectionLimit", ui->deflectionLimit},
    };
    for (const auto &[name, edit] : boxes)
        if (input == QLatin1String(name))
            return edit;
    return nullptr;
}

void CheckPanel::refresh()
{
    if (filling_)
        return;
    if (ui->trussWeb->isChecked() && !trussWebApplies()) {
        const QSignalBlocker quiet(ui->trussWeb);
        ui->trussWeb->setChecked(false);
        takeTrussWebGammaC(false);
    }
    showRows();
    const checkinput::MemberReading reading = checkinput::readMember(texts());
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        markField(edit, QString());
    QString problems;
    for (const checkinput::InputProblem &p : reading.problems) {
        if (QLineEdit *edit = box(p.input))
            markField(edit, p.reason);
        problems += QStringLiteral("<li>") + p.reason.toHtmlEscaped() + QStringLiteral("</li>");
    }
    member_ = reading.member;
    sheet_.reset();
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
        ui->sheet->setTextCursor(QTextCursor(ui->sheet->document()));
        ui->sheet->verticalScrollBar()->setValue(scrolled);
    } else if (!profile_) {
        ui->sheet->setHtml(QStringLiteral("<p>Этот профиль не проверяется: для него нет значений каталога.</p>"));
    } else {
        ui->sheet->setHtml(QStringLiteral("<p>Исправьте данные элемента:</p><ul>") + problems
                           + QStringLiteral("</ul>"));
    }
}
