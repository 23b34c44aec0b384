#pragma once

// One patch group as the simulation sees it.

#include <QColor>
#include <QString>
#include <QUuid>

struct SimLedGroupInfo
{
    QUuid id;
    QString name;
    int ledCount = 0; // polygons the group contributes to the geometry
    QColor color;     // invalid by default
};
