#pragma once

// Setting a widget's style sheet polishes it (and its children) anew even when the text is the
// one it has: a look that is refreshed often (the scheduling strip's 150 slots and marks) is set
// only when it changes.

#include <QString>
#include <QWidget>

namespace ilo::forms {

inline void setStyleSheetWhenChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

} // namespace ilo::forms
