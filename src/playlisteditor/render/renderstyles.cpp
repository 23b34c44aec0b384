/*
 * Makes information labels styled on the label itself, so their grey outranks the white QLabel
 * rule of kWindowStyle.
 */
#include "renderstyles.h"

#include <QLabel>

namespace PlaylistRenderStyle {

QLabel *infoLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString::fromLatin1(kLabelInfoStyle));
    return label;
}

} // namespace PlaylistRenderStyle
