#pragma once

// The "Screen Recorder" command tile of the editor's source panel.

#include <QPixmap>
#include <QUuid>

class AnimationBlockItem;
class QWidget;

class ScreenCaptureCard
{
public:
    static QUuid id();
    // A 56 x 56 monitor with an orange recording dot.
    static QPixmap icon();
    // The command tile with its id, icon, name, object name "screenCaptureCard" and style.
    static AnimationBlockItem *create(QWidget *parent);
};
