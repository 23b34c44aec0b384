#pragma once

// An empty window shell that the main window builds beside the about box; nothing shows it.

#include <QMainWindow>

namespace Ui {
class FeedBackWindow;
}

class FeedBackWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FeedBackWindow(QWidget *parent = nullptr);
    ~FeedBackWindow() override;

private:
    Ui::FeedBackWindow *ui = nullptr;
};
