// MainWindow: what closing the patch editor checks before it hands the patch back to live
// control without a rebuild.

#include "shell/mainwindow.h"

#include "core/model/patchwalk.h"
#include "live/groupsceneitem.h"
#include "patcheditor/patchwindow.h"
#include "ui_mainwindow.h"

bool MainWindow::liveGroupsMatchPatch() const
{
    if (!m_patchWindow)
        return true;
    const QStringList names = m_patchWindow->getGroupNames();
    int patchGroups = 0;
    for (int i = 0; i < m_core.groups.size(); ++i) {
        const Core::Group &group = m_core.groups.at(i);
        if (group.isAllGroups || patchGroups >= names.size())
            continue;
        const int tab = groupIndexToTabIndex(i);
        if (!group.displayItem || tab < 0 || ui->tabWidget->tabText(tab) != names.at(patchGroups))
            return false;
        const int entries = ilo::ledEntryCount(group);
        if (group.displayItem->ledCount() != entries)
            return false;
        ++patchGroups;
    }
    return patchGroups == names.size();
}
