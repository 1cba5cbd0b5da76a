#pragma once

#include <QDialog>

// The About window. Created once at start-up, hidden; shown modally by the main window.
class TFAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFAbout(QWidget *parent = nullptr);
};
