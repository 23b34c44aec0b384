/*
 * Builds the generated form in the constructor and frees it in the destructor.
 */
#include "feedbackwindow.h"

#include "ui_feedbackwindow.h"

FeedBackWindow::FeedBackWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui::FeedBackWindow;
    ui->setupUi(this);
}

FeedBackWindow::~FeedBackWindow()
{
    delete ui;
}

#include "moc_feedbackwindow.cpp"
