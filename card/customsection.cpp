/*
 * A window for describing a section by typed dimensions instead of a catalogue entry: choose a
 * family, fill its dimension boxes, optionally choose a pair arrangement and gap, and the
 * properties, drawing and list of problems follow each keystroke. buildFields rebuilds one line
 * edit per dimension that sections::kindDimensions gives for the family, and each edit, like the
 * gap box, triggers recompute. recompute parses the boxes into profile_, validates the dimensions
 * and then the pair, marks bad boxes red with the reason in their tooltip, and only when nothing
 * is wrong computes properties and drawing and enables the export buttons. profile() returns
 * profile_ only while valid_ holds. setDimensions and setPair block the combo boxes' signals so
 * that loading through start does not rebuild fields twice or lose the gap.
 */
#include "customsection.h"

#include <cmath>
#include <stdexcept>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include "cardactions.h"
#include "escapeclose.h"
#include "windowplacement.h"
#include "sections/extended.h"
#include "ui_customsection.h"
#include "qtext/utf8.h"

namespace {

using sections::Kind;

// The family list follows this order, and the constructor starts with its first entry.
constexpr Kind families[] = {
    Kind::IBeamParallel,   Kind::IBeamSloped,       Kind::ChannelParallel, Kind::ChannelSloped, Kind::BentChannel,
    Kind::CSection,        Kind::ZSection,          Kind::EqualAngle,      Kind::UnequalAngle,  Kind::Tee,
    Kind::WeldedRoundTube, Kind::SeamlessRoundTube, Kind::HollowSection,
};

// A common size of each family, to start from.
sections::Dimensions example(Kind kind)
{
    // Keys must match the dimension names kindDimensions gives for the family, since buildFields
    // looks each box's start value up by that name; a missing key leaves the box empty.
    switch (kind) {
    case Kind::EqualAngle:
        return {{"b", 100}, {"t", 10}, {"R", 12}, {"r", 4}};
    case Kind::UnequalAngle:
        return {{"h", 100}, {"b", 63}, {"t", 6}, {"R", 10}, {"r", 3.3}};
    case Kind::ChannelSloped:
        return {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 4}, {"slope_percent", 10}};
    case Kind::ChannelParallel:
        return {{"h", 200}, {"b", 76}, {"s", 5.2}, {"t", 9}, {"R", 9.5}, {"r", 5.5}};
    case Kind::BentChannel:
        return {{"h", 160}, {"b", 80}, {"s", 4}, {"R", 6}};
    case Kind::IBeamSloped:
        return {{"h", 200}, {"b", 100}, {"s", 5.2}, {"t", 8.4}, {"R", 9.5}, {"r", 4}, {"slope_percent", 12}};
    case Kind::IBeamParallel:
        return {{"h", 200}, {"b", 100}, {"s", 5.6}, {"t", 8.5}, {"r", 12}};
    case Kind::Tee:
        return {{"h", 100}, {"b", 200}, {"s", 8}, {"t", 12}, {"r", 13}};
    case Kind::CSection:
        return {{"h", 200}, {"b", 80}, {"c", 20}, {"s", 3}, {"R", 4}};
    case Kind::ZSection:
        return {{"h", 200}, {"b", 80}, {"s", 4}, {"R", 6}};
    case Kind::WeldedRoundTube:
    case Kind::SeamlessRoundTube:
        return {{"D", 108}, {"s", 4}};
    case Kind::HollowSection:
        return {{"h", 200}, {"b", 100}, {"s", 6}, {"R_outer", 12}};
    }
    // An empty map leaves every box blank, so recompute marks each as not set.
    return {};
}

using qtext::fromUtf8;

// A typed number: a dot or a comma for the decimals, spaces around allowed.
std::optional<double> parseTyped(QString text)
{
    // "1,5" and " 1.5 " both become "1.5"; the C locale reads the dot whatever the user's locale
    // is.
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Besides unreadable text, any result that is not finite is refused.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString typed(double value)
{
    // Up to 10 significant digits, so 3.3 shows as "3.3" and not as a long binary expansion.
    return QString::number(value, 'g', 10);
}

// The box's width to start from: the flanges' tips 10 mm apart.
double startingGap(sections::Arrangement arrangement, const sections::Dimensions &dimensions)
{
    // Only the channels box measures its gap as an overall width; every other arrangement starts
    // from sections::defaultGap.
    if (arrangement != sections::Arrangement::ChannelsBox)
        return sections::defaultGap;
    const auto b = dimensions.find("b");
    // With b = 80 the start is 160 plus defaultGap; without b only defaultGap remains.
    return (b == dimensions.end() ? 0.0 : 2 * b->second) + sections::defaultGap;
}

} // namespace

// Qt::Window makes it a window of its own even when it has a parent.
CustomSection::CustomSection(QWidget *parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CustomSection>())
{
    ui->setupUi(this);
    closeOnEscape(this);
    openOnScreen(this);
    for (Kind kind : families)
        ui->family->addItem(card::familyName(kind), int(kind));
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 3);
    ui->splitter->setStretchFactor(2, 2);
    ui->splitter->setSizes({300, 420, 360});
    QPalette warning = ui->problems->palette();
    warning.setColor(QPalette::WindowText, QColor(170, 20, 20));
    ui->problems->setPalette(warning);

    // Index -1 comes when the list has no current item; nothing is done then.
    connect(ui->family, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setKind(Kind(ui->family->itemData(index).toInt()));
    });
    connect(ui->arrangement, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant chosen = ui->arrangement->itemData(index);
        // The first item, "один профиль", has no data, so an invalid value means a single profile.
        if (!chosen.isValid()) {
            profile_.pair.reset();
        } else {
            const auto arrangement = sections::Arrangement(chosen.toInt());
            const QSignalBlocker quiet(ui->gap);
            // The gap text is replaced only when there was no pair or when switching between the
            // box and another arrangement, since one measures an overall width and the others a
            // spacing; between two non-box arrangements the typed gap stays. The blocker keeps
            // this text change from running recompute before profile_.pair is set.
            if (!profile_.pair
                || (profile_.pair->arrangement == sections::Arrangement::ChannelsBox)
                       != (arrangement == sections::Arrangement::ChannelsBox))
                ui->gap->setText(typed(startingGap(arrangement, profile_.dimensions)));
            // The gap of 0 does not last: recompute, called next, reads it from the box.
            profile_.pair = card::PairPlacement{arrangement, 0.0};
        }
        recompute();
    });
    connect(ui->gap, &QLineEdit::textChanged, this, &CustomSection::recompute);
    connect(ui->copyDrawing, &QPushButton::clicked, this, [this] { card::copyDrawingOf(profile_); });
    connect(ui->saveDrawing, &QPushButton::clicked, this, [this] { card::saveDrawingAs(this, profile_); });
    connect(ui->print, &QPushButton::clicked, this, [this] { card::printSheet(this, profile_); });
    connect(ui->savePdf, &QPushButton::clicked, this, [this] { card::saveSheetAs(this, profile_); });

    // The kind is set before buildFields, which reads it to choose the dimension boxes.
    profile_.kind = families[0];
    buildFields(example(profile_.kind));
}

CustomSection::~CustomSection() = default;

void CustomSection::setKind(Kind kind)
{
    const int index = ui->family->findData(int(kind));
    // Choosing the current family again, once its boxes exist, does nothing, so typed values
    // survive; a kind not in the list is ignored.
    if (index < 0 || (kind == profile_.kind && !fields_.empty()))
        return;
    setDimensions(kind, example(kind));
}

void CustomSection::setDimensions(Kind kind, const sections::Dimensions &dimensions)
{
    const int index = ui->family->findData(int(kind));
    if (index < 0)
        return;
    profile_.kind = kind;
    // A pair is dropped with each family change, since the arrangements offered depend on the
    // family.
    profile_.pair.reset();
    {
        // Blocked so the change does not reach setKind, which would replace the given dimensions
        // with the family's example.
        const QSignalBlocker quiet(ui->family);
        ui->family->setCurrentIndex(index);
    }
    buildFields(dimensions);
}

void CustomSection::start(const card::ProfileData &profile)
{
    // setDimensions resets the pair and refills the arrangements, so the pair must be set after
    // it.
    setDimensions(profile.kind, profile.dimensions);
    setPair(profile.pair);
}

void CustomSection::setPair(const std::optional<card::PairPlacement> &pair)
{
    // No pair selects the single-profile item at index 0; an arrangement the family does not offer
    // leaves everything unchanged.
    const int index = pair ? ui->arrangement->findData(int(pair->arrangement)) : 0;
    if (index < 0)
        return;
    {
        const QSignalBlocker quiet(ui->arrangement);
        ui->arrangement->setCurrentIndex(index);
    }
    {
        const QSignalBlocker quiet(ui->gap);
        ui->gap->setText(pair ? typed(pair->gap) : QString());
    }
    profile_.pair = pair;
    recompute();
}

// The arrangements that fit the family; none for a family that makes no pairs.
void CustomSection::offerArrangements()
{
    // Blocked so clearing and refilling does not run the arrangement handler, which would reset
    // profile_.pair and recompute mid-build.
    const QSignalBlocker quiet(ui->arrangement);
    ui->arrangement->clear();
    ui->arrangement->addItem(QStringLiteral("один профиль"));
    for (const sections::Arrangement arrangement : sections::arrangements)
        if (sections::fitsArrangement(arrangement, profile_.kind))
            ui->arrangement->addItem(fromUtf8(sections::arrangementCaption(arrangement)), int(arrangement));
    // Only the single-profile item means the family makes no pairs, and its row is hidden; the gap
    // row stays hidden until recompute shows it for a pair.
    const bool pairs = ui->arrangement->count() > 1;
    ui->pairForm->setRowVisible(ui->arrangement, pairs);
    ui->pairForm->setRowVisible(ui->gap, false);
}

QLineEdit *CustomSection::field(const QString &dimension) const
{
    const auto found = fields_.find(dimension);
    return found == fields_.end() ? nullptr : found->second;
}

std::optional<card::ProfileData> CustomSection::profile() const
{
    if (!valid_)
        return std::nullopt;
    return profile_;
}

void CustomSection::buildFields(const sections::Dimensions &start)
{
    QFormLayout *form = ui->dimensions;
    // QFormLayout::removeRow deletes the row's widgets, so fields_ is cleared too, leaving no
    // pointer to a deleted edit.
    while (form->rowCount() > 0)
        form->removeRow(0);
    fields_.clear();
    QWidget *previous = ui->family;
    for (const sections::DimensionSpec &spec : sections::kindDimensions(profile_.kind)) {
        const QString name = fromUtf8(spec.name);
        auto *edit = new QLineEdit(ui->dimensionsBox);
        edit->setObjectName(QStringLiteral("dimension_") + name);
        const auto value = start.find(spec.name);
        if (value != start.end())
            edit->setText(typed(value->second));
        const bool slope = spec.role == sections::DimensionSpec::Role::Slope;
        // R_outer is labelled R and a slope i in percent; other dimensions keep their name and are
        // in millimetres.
        const QString symbol = name == QLatin1String("R_outer") ? QStringLiteral("R")
                               : slope                          ? QStringLiteral("i")
                                                                : name;
        auto *label =
            new QLabel(QStringLiteral("%1, %2").arg(symbol, slope ? QStringLiteral("%") : QStringLiteral("мм")),
                       ui->dimensionsBox);
        label->setBuddy(edit);
        label->setToolTip(fromUtf8(spec.meaning));
        // The meaning is kept on the edit so recompute can rebuild the tooltip with a reason
        // appended.
        edit->setProperty("meaning", fromUtf8(spec.meaning));
        form->addRow(label, edit);
        fields_[name] = edit;
        // Tab order follows the rows: family, each dimension, then arrangement, gap and the
        // properties view.
        setTabOrder(previous, edit);
        previous = edit;
        connect(edit, &QLineEdit::textChanged, this, &CustomSection::recompute);
    }
    setTabOrder(previous, ui->arrangement);
    setTabOrder(ui->arrangement, ui->gap);
    setTabOrder(ui->gap, ui->properties);
    offerArrangements();
    recompute();
}

void CustomSection::recompute()
{
    // Everything derived is rebuilt from the boxes on each call; profile_.dimensions receives only
    // values that parsed.
    problems_.clear();
    std::map<QString, QString> marked; // field → its reason
    profile_.dimensions.clear();
    for (const auto &[name, edit] : fields_) {
        if (edit->text().trimmed().isEmpty()) {
            marked[name] = QStringLiteral("не задано");
            continue;
        }
        const std::optional<double> value = parseTyped(edit->text());
        if (!value)
            marked[name] = QStringLiteral("не число");
        else
            profile_.dimensions[name.toStdString()] = *value;
    }
    // Validation runs only when every box parsed, so it never sees a partial set of dimensions.
    if (marked.empty()) {
        try {
            for (const sections::Problem &problem : sections::validateDimensions(profile_.kind, profile_.dimensions)) {
                const QString name = QString::fromStdString(problem.dimension);
                const QString reason = QString::fromStdString(problem.reason);
                // A problem naming a box marks it unless the box already has a reason, the first
                // being kept; a problem naming no box goes to the general list.
                if (fields_.count(name) != 0 && marked.count(name) == 0)
                    marked[name] = reason;
                else if (fields_.count(name) == 0)
                    problems_ << reason;
            }
        } catch (const std::exception &error) {
            problems_ << QString::fromUtf8(error.what());
        }
    }
    if (profile_.pair) {
        // The gap is read once the profile itself is good; a bad one is marked as a field is.
        const bool box = profile_.pair->arrangement == sections::Arrangement::ChannelsBox;
        // B for the box's overall width, a for the spacing between the profiles.
        const QString gapName = box ? QStringLiteral("B") : QStringLiteral("a");
        ui->gapLabel->setText(gapName + QStringLiteral(", мм"));
        const std::optional<double> gap = parseTyped(ui->gap->text());
        QString gapProblem;
        if (ui->gap->text().trimmed().isEmpty())
            gapProblem = QStringLiteral("не задано");
        else if (!gap)
            gapProblem = QStringLiteral("не число");
        // An unreadable gap is stored as 0, while its problem, added below, keeps valid_ false.
        profile_.pair->gap = gap.value_or(0.0);
        // The built-up check runs only for a readable gap on a good profile, and only its first
        // problem is kept.
        if (gap && marked.empty() && problems_.isEmpty())
            for (const sections::Problem &problem : sections::validateBuiltUp(card::builtUp(profile_)))
                if (gapProblem.isEmpty())
                    gapProblem = QString::fromStdString(problem.reason);
        ui->gap->setStyleSheet(gapProblem.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
        ui->gap->setToolTip((box ? QStringLiteral("Общая ширина по наружным граням стенок, мм")
                                 : QStringLiteral("Зазор между профилями (толщина фасонки), от 0 до 40 мм"))
                            + (gapProblem.isEmpty() ? QString() : QStringLiteral(": ") + gapProblem));
        if (!gapProblem.isEmpty())
            problems_ << gapName + QStringLiteral(": ") + gapProblem;
    } else {
        ui->gap->setStyleSheet(QString());
    }
    ui->pairForm->setRowVisible(ui->gap, profile_.pair.has_value());

    // Every box's colour and tooltip are reset on each call, so a corrected box loses its red and
    // its reason.
    for (const auto &[name, edit] : fields_) {
        const auto bad = marked.find(name);
        edit->setStyleSheet(bad == marked.end() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
        const QString meaning = edit->property("meaning").toString();
        edit->setToolTip(bad == marked.end() ? meaning : meaning + QStringLiteral(": ") + bad->second);
    }
    QStringList fieldProblems;
    for (const auto &[name, reason] : marked)
        fieldProblems << (name == QLatin1String("R_outer") ? QStringLiteral("R") : name) + QStringLiteral(": ")
                             + reason;
    // Box problems come first, in the map's name order, then the general ones, among them the
    // gap's.
    problems_ = fieldProblems + problems_;

    std::vector<card::PropertyGroup> groups;
    card::ProfileDrawing drawing;
    valid_ = problems_.isEmpty();
    if (valid_) {
        try {
            groups = card::propertyGroups(profile_);
            drawing = card::drawingOf(profile_);
        } catch (const std::exception &error) {
            // validateDimensions promises this cannot happen; if it does, say so rather than draw.
            valid_ = false;
            groups.clear();
            drawing = {};
            problems_ << QString::fromUtf8(error.what());
        }
    }
    ui->problems->setText(problems_.join(QLatin1Char('\n')));
    // An empty drawing, as when the dimensions are wrong, shows the given message instead.
    ui->drawing->setDrawing(drawing, QStringLiteral("Сечение с такими размерами невозможно."));
    card::showProperties(ui->properties, groups);
    // The buttons export profile_, so they are enabled only while it is valid.
    for (QPushButton *button : {ui->copyDrawing, ui->saveDrawing, ui->print, ui->savePdf})
        button->setEnabled(valid_);
}
