#pragma once

#include <optional>

#include <QObject>
#include <QStringList>

#include "pairscope.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The scope tree's entry «Составные сечения»: a tickable top-level item, and under it the
// arrangement (the six, by their captions) and the gap (mm, 0–40, 10 unless typed; the box:
// its width). Ticked, the pairs of every angle or channel that fits join the scope.
class PairScopeEntry : public QObject {
    Q_OBJECT

public:
    explicit PairScopeEntry(QTreeWidget *tree);

    QTreeWidgetItem *item() const { return item_; }
    // Whether the item is the entry or one of its control rows.
    bool owns(const QTreeWidgetItem *item) const;
    QComboBox *arrangementCombo() const { return arrangement_; }
    QLineEdit *gapEdit() const { return gap_; }

    // The pairs in scope when ticked; none when unticked or the gap is wrong, which then
    // marks the box and adds its reason to problems.
    std::optional<selection::PairScope> scope(QStringList &problems) const;

signals:
    // The tick, the arrangement or the gap changed.
    void changed();

private:
    QTreeWidgetItem *item_ = nullptr;
    QComboBox *arrangement_ = nullptr;
    QLineEdit *gap_ = nullptr;
    QLabel *gapLabel_ = nullptr;
    QString gapTip_;
};
