#pragma once

#include <QList>
#include <QString>

namespace ilo {

// The catalogue list: the 115 animation names that the shared state holds, in catalogue order.
const QList<QString> &catalogueAnimationNames();

} // namespace ilo
