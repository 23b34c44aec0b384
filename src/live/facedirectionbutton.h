#pragma once

// A bold, centred, label-like button beside the scene carousel that reports its id when clicked
// and shows whether it is the chosen one.

#include <QLabel>

class FaceDirectionButton : public QLabel
{
    Q_OBJECT

public:
    FaceDirectionButton(int id, QWidget *parent = nullptr);

    int id() const { return m_id; }
    void setClickedState(bool clicked);
    bool clickedState() const { return m_clicked; }

signals:
    void clicked(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyStyle();

    int m_id = 0;
    bool m_clicked = false;
};
