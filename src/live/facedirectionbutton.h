#pragma once

// A bold, centred, label-like button beside the scene carousel (the six face views, "2D" and
// "3D"). Tab reaches each; Space or Return acts as a press. Each press toggles its own clicked look and reports its id; the receiver decides what
// the other buttons show.

#include <QLabel>

class FaceDirectionButton : public QLabel
{
    Q_OBJECT

public:
    FaceDirectionButton(int id, QWidget *parent = nullptr);

    int id() const { return m_id; }
    int getClassIndex() const { return m_id; }
    void setClickedState(bool clicked);
    bool clickedState() const { return m_clicked; }

signals:
    void clicked(int id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyStyle();

    int m_id = 0;
    bool m_clicked = false;
};
