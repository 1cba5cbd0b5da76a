#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <QWidget>

#include "profilelist/facts.h"

class ComparisonDrawings;
class ComparisonModel;
class PositionsModel;
class QAbstractItemView;
class QIdentityProxyModel;
class QStandardItemModel;
struct SpecificationForm;
class QTableView;
class TotalsModel;

namespace Ui {
class ProfileListWindow;
}

// "Список профилей": the profiles a user collects from the catalogue, compared side by
// side and totalled as a take-off. Non-modal. Positions come in through addProfile() (the
// grid's Insert key and menu, the search field, the selection results, the card), go with
// Delete and move by dragging. The list is kept only in files the user chooses; changes no
// file holds are not let go without asking (maybeSave()): on closing this window, on opening
// another list, and wherever the program closes it.
class ProfileListWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProfileListWindow(std::shared_ptr<const profilelist::ProfileFacts> facts, QWidget *parent = nullptr);
    ~ProfileListWindow() override;

    PositionsModel *positions() const { return positions_.get(); }
    ComparisonModel *comparison() const { return comparison_.get(); }
    TotalsModel *totals() const { return totals_.get(); }
    QTableView *comparisonView() const;
    ComparisonDrawings *comparisonDrawings() const { return drawings_; }
    QTableView *positionsView() const;
    QTableView *totalsView() const;
    // The tab «Спецификация металлопроката (ТСМ)»: the form's captions in its first two rows.
    QTableView *specificationView() const;
    // The steel specification of the list as the tab shows it (with the surface when its box is ticked).
    SpecificationForm specification() const;

    // The answers to «Сохранить изменения в списке?».
    enum class Unsaved { Save, Discard, Cancel };

    // What the window asks the user and tells them; a test puts its own in place.
    struct Dialogs {
        // A file to open (save false) or to save to, the name suggested for a save and the
        // suffix a typed name gets; empty when the user cancels.
        std::function<QString(const QString &caption, const QString &suggested, const QString &filter, bool save)>
            fileName;
        std::function<void(const QString &message)> warning;
        std::function<Unsaved(const QString &question)> unsaved;
        // Asks for a printer and prints through paint; false when the user cancels.
        std::function<bool(const std::function<bool(class QPagedPaintDevice &)> &paint)> print;
    };
    void setDialogs(Dialogs dialogs);

    // The work of the buttons once a file is chosen. Each says in a warning what went wrong
    // and returns false; a file is written all or nothing, and a failed open leaves the
    // list as it was. A list saved or opened is the list of that file, without changes;
    // opening over unsaved changes first asks about them (maybeSave()).
    bool saveList(const QString &path);
    bool openList(const QString &path);

    // The file the list was last saved to or opened from; empty for a new list. The window's
    // title names it, marked while the list has changes the file does not hold
    // (isWindowModified()).
    QString fileName() const { return fileName_; }
    // Asks about unsaved changes, if there are any, and saves them (into the list's file, or
    // one chosen in the save dialog) or lets them go. True when the list may be replaced or
    // closed; false when the user cancelled or the save failed. Changes let go are asked
    // about no more.
    bool maybeSave();
    bool exportCsv(const QString &path);
    bool writePdf(const QString &path);
    // The steel specification: CSV in UTF-8 with ";" and decimal commas, whatever the
    // locale (a spreadsheet or a CAD table reads it), and PDF laid out as its form.
    bool exportSpecificationCsv(const QString &path);
    bool writeSpecificationPdf(const QString &path);
    // The open tab's table to the clipboard as text and HTML.
    void copyTable();
    // Removes the selected positions (the comparison's selected columns on that tab).
    void removeSelected();

    // The line under the views: the last notice (an add, a refused edit).
    QString notice() const;

public slots:
    // Adds a position of the stored row, 1 m and 1 piece, shows the window when it is
    // hidden (without taking the focus from the window the user works in) and brings the
    // new position into view. A full list or a row outside the catalogue changes nothing
    // and says so.
    void addProfile(std::size_t storedRow);
    // The same for a pair built of the stored row's profile (the selection results, the
    // card of a pair). A pair that cannot be built of it changes nothing and says why.
    void addPair(std::size_t baseRow, sections::Arrangement arrangement, double gap);

signals:
    // Enter on a column or position: show this profile (of a pair, its base profile) in the
    // main window.
    void showProfileRequested(std::size_t storedRow);
    // "Карточка профиля" in a view's menu: that position's profile card, or its pair's.
    void cardRequested(std::size_t storedRow);
    void pairCardRequested(std::size_t baseRow, sections::Arrangement arrangement, double gap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing is closing the list: unsaved changes are asked about first (maybeSave()); let
    // go, they leave a new, empty list behind.
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpViews();
    void add(const profilelist::Placed &placed);
    void updateState();
    void setFileName(const QString &path);
    bool askSave();
    // maybeSave(), and what became of the changes: none or saved, let go, or still there.
    enum class Settled { Kept, LetGo, Cancelled };
    Settled settleChanges();
    void showProfileOf(int position);
    void askOpen();
    void askExport();
    void askPdf();
    void askPrint();
    bool onSpecification() const;
    void showSpecification();
    void tell(const QString &message);

    std::unique_ptr<Ui::ProfileListWindow> ui;
    std::shared_ptr<const profilelist::ProfileFacts> facts_;
    std::unique_ptr<PositionsModel> positions_;
    std::unique_ptr<ComparisonModel> comparison_;
    std::unique_ptr<TotalsModel> totals_;
    QIdentityProxyModel *comparisonLook_ = nullptr;
    QStandardItemModel *specification_ = nullptr; // the form as the tab shows it
    ComparisonDrawings *drawings_ = nullptr;
    Dialogs dialogs_;
    QString folder_;   // where the last file was chosen
    QString fileName_; // see fileName()
};
