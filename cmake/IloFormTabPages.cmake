# Run after uic on each generated form (ui_*.h): the pages of a tab widget are made inside the
# tab widget's page stack instead of without a parent.
#
# uic makes a tab page as `page = new QWidget();`, builds the page's whole contents and adds it
# with `tabs->addTab(page, ...)` at the end. Qt styles a widget tree again when it moves into
# another parent, so each page was styled twice: alone as it was built (every combo box making
# its popup list, every widget with a sheet of its own parsing and applying it), then once more
# in the tab widget whose window's style sheet it takes. Made in the stack the tab widget keeps
# its pages in, a page is styled once, in its place; addTab finds it there already and only
# shows or hides it. What the form shows is the same.
#   cmake -DFORM=<ui_x.h> -P IloFormTabPages.cmake
file(READ "${FORM}" _text)
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*->addTab\\([A-Za-z_][A-Za-z0-9_]*," _adds "${_text}")
set(_changed FALSE)
foreach(_add IN LISTS _adds)
  string(REGEX REPLACE "^([A-Za-z0-9_]+)->addTab\\(([A-Za-z0-9_]+),$" "\\1;\\2" _pair "${_add}")
  list(GET _pair 0 _tabs)
  list(GET _pair 1 _page)
  set(_made "${_page} = new QWidget();")
  string(FIND "${_text}" "${_made}" _at)
  if(_at GREATER_EQUAL 0)
    string(REPLACE "${_made}"
           "${_page} = new QWidget(${_tabs}->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly));"
           _text "${_text}")
    set(_changed TRUE)
  endif()
endforeach()
if(_changed)
  string(FIND "${_text}" "#include <QtWidgets/QStackedWidget>" _has)
  if(_has LESS 0)
    string(REPLACE "#include <QtWidgets/QTabWidget>"
           "#include <QtWidgets/QStackedWidget>\n#include <QtWidgets/QTabWidget>" _text "${_text}")
  endif()
  file(WRITE "${FORM}" "${_text}")
endif()
