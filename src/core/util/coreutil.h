#pragma once

// Types used by the white-channel, utility and platform-hook members of Core.

#include "whitechannel.h"

#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector3D>

class QCheckBox;
class QObject;
