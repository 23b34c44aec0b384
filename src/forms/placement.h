#pragma once

// Where a form built on QMainWindow lives: a window of its own, or a page of its parent. A page
// becomes a plain child widget before its form is built, so every widget of the form is styled
// once, in its place: turning a built window into a widget styles the whole form again.

#include <QWidget>

namespace ilo::forms {

enum class Placement { Window, Page };

// Called first in the form's constructor, before its setupUi.
inline void applyPlacement(QWidget *form, Placement placement)
{
    if (placement == Placement::Page)
        form->setWindowFlags(Qt::Widget);
}

} // namespace ilo::forms
