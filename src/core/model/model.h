#pragma once

// Everything the state object needs from the patch model, the Art-Net records and the device
// bookkeeping, in one include.

#include "artnet.h"
#include "devices.h"
#include "fadeeffect.h"
#include "networkwatch.h"
#include "nodetable.h"
#include "outputreach.h"
#include "patch.h"
#include "recording.h"
#include "resolution.h"
#include "scheduling.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QComboBox;
class QUdpSocket;

namespace PacketLog {
class PacketJournal;
}
