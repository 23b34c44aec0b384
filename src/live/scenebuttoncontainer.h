#pragma once

// The row of scene buttons under the scene carousel: one button per scene of the shown group,
// five to a row, "Scene 1", "Scene 2" and so on. The button of the current scene has an orange
// frame, scenes with an animation are tinted orange. A click selects the scene, a double click
// also toggles its expansion (the main window's reaction).

#include <QList>
#include <QPushButton>
#include <QSize>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class SceneButtonContainer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kButtonsPerRow = 5;

    explicit SceneButtonContainer(QScrollArea *scrollArea, QWidget *parent = nullptr);

    void updateSceneButtons(int count, double widthScale, double heightScale);
    void setActiveScene(int index);
    void setSceneAnimationFlags(const QList<bool> &flags);
    void clearAllButtons();
    int getActiveSceneIndex() const { return m_activeSceneIndex; }
    int getSceneCount() const { return int(m_buttons.size()); }
    void setButtonSize(const QSize &size);
    void setButtonSpacing(int spacing);
    void scrollToActiveButton();
    void updateContentWidgetSize();

    QPushButton *buttonAt(int index) const;
    // The style sheet of a button in the given state.
    static QString buildButtonStyle(bool active, bool hasAnimation);

signals:
    void sceneButtonClicked(int sceneIndex);
    void sceneButtonDoubleClicked(int sceneIndex);

public slots:
    void onButtonClicked();
    void onButtonDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButtonStyle(QPushButton *button, bool active);

    QScrollArea *m_scrollArea = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QList<QPushButton *> m_buttons;
    QList<bool> m_animationFlags;
    int m_activeSceneIndex = -1;
    QSize m_buttonSize{80, 30};
    double m_widthScale = 1.0;
    double m_heightScale = 1.0;
    int m_buttonSpacing = 5;
    int m_lastWidth = 0;
};

// A stand-alone scene button with the same two looks, for views that pair each scene with its
// own button.
class SceneItemButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SceneItemButton(int index, QWidget *parent = nullptr);

    void setActive(bool active);
    void setHasAnimation(bool hasAnimation);
    bool isActive() const { return m_active; }
    bool hasAnimation() const { return m_hasAnimation; }
    int sceneIndex() const { return m_sceneIndex; }
    void applyStyle();

signals:
    void mouseClicked(SceneItemButton *button);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_sceneIndex = 0;
    bool m_active = false;
    bool m_hasAnimation = false;
};
