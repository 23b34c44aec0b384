/*
 * Turns one project path into a clickable row and reports clicks as signals; it opens and removes
 * nothing itself. setProjectInfo looks at the disk once and fills the labels, and the path it
 * stores is what the delayed open signal carries. A click does not change the row's look: whoever
 * receives selectionChanged has to call setSelected on the rows.
 */
#include "projetitemwindow.h"

#include "ui_projetitemwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

const QString kItemSelectedStyle = QStringLiteral(
    "QWidget#centralwidget { background-color: rgb(35, 60, 85); border: 2px solid rgb(240, 130, "
    "32); border-radius: 5px; }");
const QString kItemNormalStyle =
    QStringLiteral("QWidget#centralwidget { background-color: rgb(25, 25, 25); border: none; }");
// A project whose file is not there: its name and mark in red, on the row's own ground.
const QString kMissingStyle = QStringLiteral("color: rgb(255, 90, 70); background: transparent;");

} // namespace

ProjetItemWindow::ProjetItemWindow(QWidget *parent) : QMainWindow(parent)
{
    ui = new Ui::ProjetItemWindow;
    ui->setupUi(this);
}

ProjetItemWindow::~ProjetItemWindow()
{
    delete ui;
}

void ProjetItemWindow::setProjectInfo(const QString &path)
{
    m_path = path;
    const QFileInfo info(path);
    m_name = info.baseName();
    m_folder = info.path();
    ui->lbl_ProjectName->setText(m_name);
    ui->lbl_directory->setText(m_folder);
    // isFile is also false for a folder of that name, so such a path counts as missing too.
    m_missing = !info.isFile();
    if (m_missing) {
        ui->lbl_Date->setText(tr("Not found"));
        ui->lbl_Date->setStyleSheet(kMissingStyle);
        ui->lbl_ProjectName->setStyleSheet(kMissingStyle);
        setToolTip(tr("The project file is not at %1 any more: it was moved, renamed or deleted, "
                      "or its drive is not attached. Opening it offers to remove it from the "
                      "list.")
                       .arg(QDir::toNativeSeparators(path)));
    } else {
        ui->lbl_Date->setText(info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        setToolTip(QString());
    }
}

void ProjetItemWindow::setSelected(bool selected)
{
    ui->centralwidget->setStyleSheet(selected ? kItemSelectedStyle : kItemNormalStyle);
}

void ProjetItemWindow::on_pushButton_2_clicked()
{
    emit selectionChanged(this);
    // The row is the timer's context object, so a row destroyed within the delay emits nothing.
    // m_path is read when the timer fires, not at the click.
    QTimer::singleShot(kOpenDelayMs, this, [this] { emit openSelectedProject(m_path); });
}

void ProjetItemWindow::on_pushButton_clicked()
{
    emit deleteProjectItem(this);
}

// Reached by presses that no child widget has taken; these only select the row and open nothing.
void ProjetItemWindow::mousePressEvent(QMouseEvent *event)
{
    emit selectionChanged(this);
    QMainWindow::mousePressEvent(event);
}

void ProjetItemWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Positions count from the right edge: at a width of 400, pushButton sits at x 375, the date
    // at x 290, and the name is 270 wide. pushButton_2 is stretched over the whole row.
    const int w = width();
    ui->pushButton->move(w - 25, 3);
    ui->pushButton_2->resize(size());
    ui->lbl_Date->move(w - 110, 42);
    ui->lbl_ProjectName->setFixedWidth(w - 130);
    ui->lbl_directory->setFixedWidth(w - 50);
}

#include "moc_projetitemwindow.cpp"
