#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QUrl;

namespace Ui {
class TFAbout;
}

// The About window: the logo, a paragraph about the program and two links.
// Created once at start-up, hidden; the main window shows it modally with exec(),
// again and again. Closing it only hides it.
class TFAbout : public QDialog {
    Q_OBJECT

public:
    // The window's addresses, kept together. All three are placeholders on a reserved
    // example domain: replace them with the real ones before release.
    // Where users write to the authors; Label6 shows it after "E-mail: ".
    static constexpr const char *ContactEmail = "balkosbor@example.org";
    // The authors' page; the link word of Label4 opens it.
    static constexpr const char *AuthorsPage = "https://www.example.org/authors";
    // The program's web site; Label7 shows it and opens it.
    static constexpr const char *WebSite = "https://www.example.org";

    // Hands an address to whatever opens it. The result is ignored: a link that cannot
    // be opened reports nothing.
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit TFAbout(QWidget *parent = nullptr);
    ~TFAbout() override;

    // Replaces QDesktopServices::openUrl as the links' opener (tests pass a recorder so
    // no browser starts). An empty opener restores the default.
    void setUrlOpener(UrlOpener opener);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Label4Click();
    void Label7Click();
    void fitFont();
    void centreOnScreen();

    std::unique_ptr<Ui::TFAbout> ui;
    UrlOpener urlOpener;
    QLabel *pressedLink = nullptr;
    bool prepared = false; // logo loaded and face fitted, at the first showing
};
