#pragma once

// The small modal dialog of the Remove Group and Remove Fixture buttons: a label, one combo box
// per tree level (group; or group, Corvane and fixture, each filled from the one above) and the
// button "Remove". The choice is read by position, so repeated names pick the entry chosen.

#include <QDialog>

#include <array>

class GroupsTreeWidget;
class QComboBox;

class RemoveChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    // levels 1: groups only; 3: group, Corvane and fixture.
    RemoveChoiceDialog(GroupsTreeWidget *tree, int levels, const QString &title,
                       const QString &label, QWidget *parent = nullptr);

    // The chosen positions (-1 where a box has no current entry).
    std::array<int, 3> choice() const;

private:
    void fillCorvanes(int group);
    void fillFixtures(int corvane);

    GroupsTreeWidget *m_tree;
    std::array<QComboBox *, 3> m_boxes{};
};
