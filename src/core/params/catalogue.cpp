#include "catalogue.h"

namespace ilo {

const QList<QString> &catalogueAnimationNames()
{
    static const QList<QString> names;
    return names;
}

} // namespace ilo
