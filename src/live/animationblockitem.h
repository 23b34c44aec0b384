#pragma once

// One tile of a preset library: the preset's icon with its name underneath. A left click emits
// mouseClicked with the preset id; the tile of a preset shown on its side is framed in orange.

#include "core/params/animationparams.h"

#include <QPixmap>
#include <QUuid>
#include <QWidget>

class AnimationBlockItem : public QWidget
{
    Q_OBJECT

public:
    AnimationBlockItem(const QUuid &presetId, ilo::AnimationType type, const QString &text,
                       const QPixmap &icon, QWidget *parent = nullptr);

    QUuid getPresetId() const { return m_presetId; }
    ilo::AnimationType getAnimType() const { return m_type; }
    QString text() const { return m_text; }
    void setClickedState(bool clicked);
    bool isClicked() const { return m_clicked; }
    void setIcon(const QPixmap &icon);
    QPixmap icon() const { return m_icon; }

signals:
    void mouseClicked(const QUuid &presetId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QUuid m_presetId;
    ilo::AnimationType m_type = 0;
    QString m_text;
    QPixmap m_icon;
    bool m_clicked = false;
    bool m_pressed = false;
};
