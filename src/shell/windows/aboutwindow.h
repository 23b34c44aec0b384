#pragma once

// The about box: logo, the maker's contact lines, the version and a button that opens the
// maker's about page in the default browser. The main window keeps one for the whole run.

#include <QMainWindow>
#include <QUrl>

namespace Ui {
class AboutWindow;
}

class AboutWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

    // The page "Open Web Page" opens.
    static QUrl aboutPage();
    Ui::AboutWindow *form() const { return ui; }

private slots:
    void on_pushButton_clicked();

private:
    Ui::AboutWindow *ui = nullptr;
};
