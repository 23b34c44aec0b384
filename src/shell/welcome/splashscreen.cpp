/*
 * Shows loading progress in a window centred by the primary screen's size, with an animation when
 * one can be played. A timer and setProgress both move the bar through m_progress, and the first
 * setProgress call stops the timer for good. Loading code needs no pointer to the window:
 * updateSplashProgress looks it up among the top-level widgets, so it must run on the GUI thread.
 */
#include "splashscreen.h"

#include "ui_splashscreen.h"

#include "forms/dialogsinsight.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMovie>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

SplashScreen::SplashScreen(QWidget *parent, const QString &animation) : QWidget(parent)
{
    ui = new Ui::SplashScreen;
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // Above every window, it never covers a question asked while it is up.
    ilo::forms::DialogsInSight::standAsideForDialogs(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->geometry().size();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }

    auto *movie = new QMovie(animation, QByteArray(), this);
    if (movie->isValid()) {
        m_movie = movie;
        ui->lbl_Gif->setMovie(m_movie);
        m_movie->start();
    } else {
        qWarning() << "SplashScreen: cannot play the animation" << movie->fileName();
        // m_movie stays null here, so the splash works without an animation and animation()
        // returns null.
        delete movie;
    }

    ui->progressBar->setValue(0);
    m_creep = new QTimer(this);
    connect(m_creep, &QTimer::timeout, this, &SplashScreen::updateProgress);
    m_creep->start(kCreepIntervalMs);
}

SplashScreen::~SplashScreen()
{
    if (m_movie)
        m_movie->stop();
    delete ui;
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

bool SplashScreen::isCreeping() const
{
    return m_creep && m_creep->isActive();
}

void SplashScreen::updateProgress()
{
    // The test comes before the step, so 94 still moves on to 95 or 96. After that the timer keeps
    // firing without effect and isCreeping() stays true.
    if (m_progress > 94)
        return;
    m_progress += 1 + std::rand() % 2;
    ui->progressBar->setValue(m_progress);
}

void SplashScreen::setProgress(int value)
{
    if (m_creep && m_creep->isActive())
        m_creep->stop();
    // The value is stored unclamped, while QProgressBar ignores one outside its range.
    m_progress = value;
    ui->progressBar->setValue(value);
}

void updateSplashProgress(int percent)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<SplashScreen *>(widget)) {
            splash->setProgress(percent);
            break;
        }
    }
    // Pending input and timers run here too, so the calling code must cope with handlers running
    // in the middle of its work.
    QCoreApplication::processEvents();
}

#include "moc_splashscreen.cpp"
