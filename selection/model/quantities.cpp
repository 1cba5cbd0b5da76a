/*
 * Builds, once, the quantities the selection window bounds from the catalogue's grid quantities,
 * with the symbol, entry unit and factor each is typed in. Dimensions are typed in mm at ten times
 * their grid value; every other quantity keeps the grid's unit. The other functions are text
 * helpers around that table: exact conversion of stored decimals into entry units, locale display,
 * tooltip wrapping and the note for length bounds typed without a unit.
 */
#include "quantities.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "catalogue/errors.h"
#include "catalogue/expression.h"
#include "catalogue/quantities.h"
#include "catalogue/units.h"
#include "gridexport.h"
#include "qtext/utf8.h"

namespace selection {
namespace {

using qtext::fromUtf8;

// The profile's dimensions, typed in mm as the standards' tables give them.
constexpr std::string_view dimensions[] = {"H", "B", "Ts", "Tf", "R"};

// The grid's quantities in its order, as the table of quantities names them; the rest in the
// grid's units written as superscripts.
const std::vector<Quantity> &table()
{
    // Built on the first call and kept, so pointers returned by quantityOf stay valid for the
    // program's run.
    static const std::vector<Quantity> all = [] {
        std::vector<Quantity> list;
        for (const catalogue::Quantity &q : catalogue::gridQuantities()) {
            const bool dimension = std::ranges::find(dimensions, q.key) != std::end(dimensions);
            QString symbol = fromUtf8(q.symbol);
            if (q.key == "B") // one bound for the width and a round tube's diameter
                symbol += QStringLiteral(" (%1)").arg(fromUtf8(catalogue::quantity("d").symbol));
            list.push_back({q.field, symbol, dimension ? QStringLiteral("мм") : fromUtf8(q.typographicUnit()),
                            dimension ? 10.0 : 1.0});
        }
        return list;
    }();
    return all;
}

} // namespace

QString Quantity::entryText(const QString &stored, double storedValue) const
{
    if (entryPerGrid == 1.0)
        return stored;
    // A plain decimal: optional minus, digits, optional dot and digits; anything else, such as an
    // exponent, falls back to the numeric conversion.
    static const QRegularExpression plain(QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = plain.match(stored.trimmed());
    // The number of digits to shift: 10 gives 1; a factor that is not a power of ten also falls
    // back.
    const int places = int(std::lround(std::log10(entryPerGrid)));
    if (!m.hasMatch() || places < 1 || std::pow(10.0, places) != entryPerGrid)
        return QString::number(storedValue * entryPerGrid, 'g', 10);
    // The point moves right: the first digits of the fraction join the whole part; zeros
    // left at the fraction's end go, as the standards' tables write sizes in mm ("200").
    QString fraction = m.captured(3);
    // E.g. "19.35" shifted one place: whole "193", fraction "5", giving "193.5"; "3" pads to "30".
    QString whole = m.captured(2) + fraction.left(places).leftJustified(places, QLatin1Char('0'));
    fraction = fraction.mid(places);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Leading zeros go but one digit stays: "0.05" gives the whole part "00", hence "0.5".
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    return m.captured(1) + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

QString localeText(const QString &dotted)
{
    return gridexport::cellText(dotted, true, QLocale().decimalPoint());
}

std::span<const Quantity> quantities()
{
    return table();
}

QString wrapTip(const QString &text, int width)
{
    QStringList out;
    // Each line of the text is wrapped on its own. A word that would push the line past width
    // starts a new line indented by two spaces, with no extra space after the indent; width 10
    // turns "aaaa bbbb cccc" into "aaaa bbbb" and "  cccc".
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString &word : line.split(QLatin1Char(' '))) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > width) {
                out << current;
                current = QStringLiteral("  ");
            } else if (!current.isEmpty() && current != QLatin1String("  ")) {
                current += QLatin1Char(' ');
            }
            current += word;
        }
        out << current;
    }
    return out.join(QLatin1Char('\n'));
}

QString formatNumber(double v, int digits)
{
    QLocale locale;
    // Without this, 12940 could be printed with a group separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', digits);
}

QString millimetreNote(std::string_view cp1251Text, const std::vector<catalogue::FieldDescriptor> &fields)
{
    QStringList notes;
    // One note per comparison that catalogue::likelyMillimetres flags, its number in the C locale;
    // a parse error returns empty, discarding notes already made.
    try {
        for (const catalogue::Comparison &c :
             catalogue::parseExpression(cp1251Text, fields, catalogue::Syntax::Requirement)) {
            if (!catalogue::likelyMillimetres(c, fields))
                continue;
            const std::string_view symbol = catalogue::fieldSymbol(fields[c.field].name);
            const QString number = QLocale::c().toString(c.number, 'g', 10);
            notes << QStringLiteral("%1 без единицы — в сантиметрах (%2 см); в мм пишите %2мм")
                         .arg(qtext::fromUtf8(symbol), number);
        }
    } catch (const catalogue::CatalogueError &) { // no requirement, no note
        return {};
    }
    return notes.join(QStringLiteral("; "));
}

const Quantity *quantityOf(std::string_view field)
{
    // A linear search; the pointer points into the table built once in table().
    for (const Quantity &q : table())
        if (q.field == field)
            return &q;
    return nullptr;
}

} // namespace selection
