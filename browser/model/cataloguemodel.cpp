/*
 * Adapts a catalogue data set to a read-only Qt table whose columns are bound by field name to
 * data-set field indexes. Cells give numbers directly, or texts converted from Windows-1251. As
 * the data set's listener, rowsReset rebinds the fields and resets the model, while currentChanged
 * repaints only the old and new indicator rows. markedRow_ keeps the row last marked, so that a
 * change can find the marker to clear.
 */
#include "cataloguemodel.h"

#include "catalogue/cp1251.h"
#include "catalogue/sectiontable.h"
#include "qtext/utf8.h"

CatalogueModel::CatalogueModel(catalogue::CatalogueDataSet &dataSet, std::span<const GridColumnSpec> columns,
                               QObject *parent)
    : QAbstractTableModel(parent), dataSet_(dataSet)
{
    for (const GridColumnSpec &spec : columns)
        columns_.push_back({qtext::fromUtf8(spec.field), qtext::fromUtf8(spec.caption), spec.alignment});
    bindFields();
    // Starts as the data set's current row, so the first currentChanged compares against the row
    // actually marked.
    markedRow_ = currentRow();
    dataSet_.setListener(this);
}

CatalogueModel::~CatalogueModel()
{
    // Cleared on destruction, so the data set no longer calls into a destroyed model.
    dataSet_.setListener(nullptr);
}

void CatalogueModel::bindFields()
{
    for (Column &column : columns_)
        column.fieldIndex = dataSet_.active() ? dataSet_.fieldIndex(column.field.toStdString()) : -1;
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !dataSet_.active())
        return 0;
    return int(dataSet_.recordCount());
}

int CatalogueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    // The view asks with its current index even when it has none (Ctrl+C on an empty grid).
    if (!index.isValid())
        return {};
    // Rejects indexes that belong to another model or fall outside this table's range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Column &column = columns_[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: {
        // A column whose field the data set lacks shows an empty string rather than no data.
        if (column.fieldIndex < 0)
            return QString();
        const auto field = std::size_t(column.fieldIndex);
        // Numeric fields go out as numbers, leaving their formatting to the view; any other field
        // is read as Windows-1251 text.
        if (dataSet_.fields()[field].type == catalogue::TypeCode::Double)
            return dataSet_.number(std::size_t(index.row()), field);
        return QString::fromStdString(catalogue::cp1251ToUtf8(dataSet_.text(std::size_t(index.row()), field)));
    }
    case Qt::TextAlignmentRole:
        return int(column.alignment);
    default:
        return {};
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Only the current row answers true, and IndicatorHeader paints its marker from this.
        if (role == CurrentRowRole)
            return section == currentRow();
        return {}; // no row numbers: the vertical header is the indicator column
    }
    if (section < 0 || section >= int(columns_.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return columns_[std::size_t(section)].caption;
    case Qt::TextAlignmentRole:
        return int(columns_[std::size_t(section)].alignment);
    case Qt::ToolTipRole: {
        // The tooltip is looked up by the caption as it reads now, so a renamed caption with no
        // known meaning gets none.
        const std::string caption = columns_[std::size_t(section)].caption.toStdString();
        const std::string_view toolTip = captionToolTip(caption);
        if (toolTip.empty())
            return {};
        return qtext::fromUtf8(toolTip);
    }
    default:
        return {};
    }
}

bool CatalogueModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= int(columns_.size()))
        return false;
    QString &caption = columns_[std::size_t(section)].caption;
    // Setting the same caption again emits nothing, yet still reports success.
    if (caption != value.toString()) {
        caption = value.toString();
        emit headerDataChanged(Qt::Horizontal, section, section);
    }
    return true;
}

Qt::ItemFlags CatalogueModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // There is no ItemIsEditable flag: cells can be selected but never edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString CatalogueModel::columnField(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? columns_[std::size_t(column)].field : QString();
}

int CatalogueModel::columnOf(const QString &field) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field == field)
            return int(i);
    return -1;
}

QString CatalogueModel::standardOf(int row) const
{
    // The Type field is looked up on every call; the row range and the field's text type are
    // checked before the read below.
    const int type = dataSet_.fieldIndex("Type");
    if (row < 0 || row >= rowCount() || type < 0
        || dataSet_.fields()[std::size_t(type)].type != catalogue::TypeCode::Text)
        return {};
    const std::string_view text = dataSet_.text(std::size_t(row), std::size_t(type));
    if (const catalogue::SectionInfo *section = catalogue::sectionByType(text))
        return qtext::fromUtf8(section->shortName);
    return QString::fromStdString(catalogue::cp1251ToUtf8(text));
}

int CatalogueModel::currentRow() const
{
    if (!dataSet_.active() || dataSet_.current() == catalogue::CatalogueDataSet::npos)
        return -1;
    return int(dataSet_.current());
}

void CatalogueModel::rowsReset()
{
    // The data set tells after the fact; nothing reads the model in between.
    beginResetModel();
    // The fields are rebound inside the reset, since the data set may have become active or
    // inactive.
    bindFields();
    markedRow_ = currentRow();
    endResetModel();
    // Emitted after endResetModel, so receivers read a model that is already reset.
    emit currentRowChanged(markedRow_);
}

void CatalogueModel::currentChanged()
{
    const int old = markedRow_;
    markedRow_ = currentRow();
    if (old == markedRow_)
        return;
    // The old row is repainted only while it still exists; a row past the new count has no header
    // section to update.
    if (old >= 0 && old < rowCount())
        emit headerDataChanged(Qt::Vertical, old, old);
    if (markedRow_ >= 0)
        emit headerDataChanged(Qt::Vertical, markedRow_, markedRow_);
    emit currentRowChanged(markedRow_);
}
