#pragma once

// The small frameless, translucent window with an animation and a thin progress bar shown while
// a project loads or is created. Until the loader reports a value the bar creeps on its own
// (1 or 2 every 150 ms, up to 95 or 96); from the first setProgress on only the loader moves it.
// It steps aside while a question or file dialog is open (forms/dialogsinsight.h).

#include <QWidget>

class QMovie;
class QTimer;

namespace Ui {
class SplashScreen;
}

class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCreepIntervalMs = 150;

    explicit SplashScreen(QWidget *parent = nullptr,
                          const QString &animation = QStringLiteral(":/icons/splash-animation.gif"));
    ~SplashScreen() override;

    void setProgress(int value);
    int progress() const { return m_progress; }
    bool isCreeping() const;
    QMovie *animation() const { return m_movie; }
    Ui::SplashScreen *form() const { return ui; }

public slots:
    void updateProgress();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::SplashScreen *ui = nullptr;
    QMovie *m_movie = nullptr;
    QTimer *m_creep = nullptr;
    int m_progress = 0;
};

// Moves the bar of the first top-level splash to percent, then processes pending events (also
// when no splash is shown), so the bar and the animation repaint during a blocking load.
void updateSplashProgress(int percent);
