#pragma once

// The separate live output window: the main window moves its scene view in here so that the
// live picture with the LED overlay can be shown large or on another screen. Closing the window
// asks for the view to go back instead of closing.

#include <QMainWindow>
#include <QPointer>

class SceneCarouselView;
class QVBoxLayout;

class LiveWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit LiveWindow(QWidget *parent = nullptr);

    void setCarousel(SceneCarouselView *carousel) { m_carouselView = carousel; }
    QVBoxLayout *viewLayout() const { return m_layout; }

signals:
    void windowClosed();
    void liveWindowResizing(const QSize &oldWinSize, const QSize &newWinSize,
                            const QSizeF &renderedBefore, const QSizeF &renderedAfter,
                            double renderedScale);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<SceneCarouselView> m_carouselView;
    QVBoxLayout *m_layout = nullptr;
};
