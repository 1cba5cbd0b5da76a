#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QIcon>
#include <QLineEdit>

#include "catalogue/catalogue.h"

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace search {
class Index;
}

// The main window's search field. Typing lists up to maxMatches ranked matches (profiles and
// standards) in a list under it; Up and Down move in the list, Enter or a click chooses,
// Ctrl+Enter asks for a profile to be added to a list, and Escape closes the list, then
// clears the field. The field keeps the focus while the list is open. A small menu button at
// its right end lists the actions given to addMenuAction(); without any it is hidden.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr std::size_t maxMatches = 15;

    // An entry put first in the list by someone else for the text typed (e.g. a requirement
    // read from it); choose runs when the user chooses it.
    struct LeadEntry {
        QString text;
        QIcon icon;
        std::function<void()> choose;
    };
    // Asked on every edit; none leaves the list as the search makes it.
    using LeadProvider = std::function<std::optional<LeadEntry>(const QString &text)>;

    explicit SearchField(QWidget *parent = nullptr);
    ~SearchField() override;

    // What is searched: every row of the store and every standard of the tree, each shown
    // with its category's icon (icons: the tree's icon list).
    void setCatalogue(std::shared_ptr<const catalogue::Catalogue> store, const std::array<QIcon, 9> &icons);
    void setLeadProvider(LeadProvider provider) { leadProvider_ = std::move(provider); }
    void addMenuAction(QAction *action);

    // Focus from anywhere (Ctrl+F): the text is selected, so typing replaces it.
    void activate();

    bool listOpen() const;
    QListWidget *matchList() const { return list_; }
    QAction *menuButton() const { return menuButton_; }

signals:
    void profileChosen(std::size_t storedRow);
    void standardChosen(const QByteArray &cp1251Text);
    void addToListRequested(std::size_t storedRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void openList();
    void closeList();
    void moveCurrent(int step);
    void choose(QListWidgetItem *item);
    void showMenu();
    void fitFont();

    static constexpr int minPixelSize = 9;

    std::unique_ptr<search::Index> index_;
    std::array<QIcon, 9> icons_;
    std::map<std::string, int, std::less<>> sectionIcons_; // section text: its category's icon
    LeadProvider leadProvider_;
    std::optional<LeadEntry> lead_; // the lead entry shown now
    QListWidget *list_ = nullptr;   // a child of the window, over the controls below the field
    QAction *menuButton_ = nullptr;
    QMenu *menu_ = nullptr;
};
