/*
 * Offers the levels of the tree as linked combo boxes and hands back the chosen rows as indexes.
 * Filling runs downwards: a change in one box empties and refills the next, and the first entry
 * added to an empty box becomes current, which sets off the level below. The dialog only reads the
 * tree; acting on the choice is left to the caller.
 */
#include "removechoicedialog.h"

#include "groupstreewidget.h"

#include "forms/roomfortexts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RemoveChoiceDialog::RemoveChoiceDialog(GroupsTreeWidget *tree, int levels, const QString &title,
                                       const QString &label, QWidget *parent)
    : QDialog(parent), m_tree(tree)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(label, this);
    text->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0); color:rgb(255,255,255);"));
    text->setFont(QFont(QStringLiteral("Arial Rounded MT"), 9));
    layout->addWidget(text);
    const char *names[3] = {"cbox_RemoveGroup", "cbox_RemoveCorvane", "cbox_RemoveFixture"};
    // Boxes beyond the requested levels stay null, which later code uses to tell the two forms of
    // the dialog apart.
    for (int i = 0; i < levels && i < 3; ++i) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->setFixedHeight(25);
        box->setStyleSheet(QStringLiteral("border-radius: 3px;background-color: rgb(100,100,100);"
                                          "color: rgb(255,255,255);padding: 2px;"));
        box->setFont(QFont(QStringLiteral("Arial Rounded MT"), 10));
        layout->addWidget(box);
        m_boxes[size_t(i)] = box;
    }
    auto *remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("btn_Remove"));
    remove->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    layout->addWidget(remove);
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);

    // However short its lists, the dialog shows its whole title.
    ilo::forms::keepTitleWhole(this);

    if (m_tree) {
        for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
            m_boxes[0]->addItem(m_tree->topLevelItem(g)->text(0));
    }
    // The group box was filled before these connections existed, so its first selection went
    // unnoticed and the lower boxes need this one direct call.
    if (m_boxes[1]) {
        connect(m_boxes[0], &QComboBox::currentIndexChanged, this, &RemoveChoiceDialog::fillCorvanes);
        connect(m_boxes[1], &QComboBox::currentIndexChanged, this, &RemoveChoiceDialog::fillFixtures);
        fillCorvanes(m_boxes[0]->currentIndex());
    }
}

void RemoveChoiceDialog::fillCorvanes(int group)
{
    // Emptying the box resets its index to -1. So even when the new group again selects row 0, the
    // index changes and the fixtures are reloaded.
    m_boxes[1]->clear();
    m_boxes[2]->clear();
    const QTreeWidgetItem *item = m_tree ? m_tree->itemAt(group) : nullptr;
    // The index is -1 when there are no groups; the lower boxes then stay empty.
    if (!item || group < 0)
        return;
    for (int c = 0; c < item->childCount(); ++c)
        m_boxes[1]->addItem(item->child(c)->text(0));
}

void RemoveChoiceDialog::fillFixtures(int corvane)
{
    m_boxes[2]->clear();
    // Rows in the boxes match child positions in the tree, so the two indexes lead straight to the
    // item.
    const QTreeWidgetItem *item =
        m_tree && corvane >= 0 ? m_tree->itemAt(m_boxes[0]->currentIndex(), corvane) : nullptr;
    if (!item)
        return;
    for (int f = 0; f < item->childCount(); ++f)
        m_boxes[2]->addItem(item->child(f)->text(0));
}

// Second group, first Corvane and third fixture give {1, 0, 2}; with groups only, the same group
// gives {1, -1, -1}.
std::array<int, 3> RemoveChoiceDialog::choice() const
{
    std::array<int, 3> out{-1, -1, -1};
    for (size_t i = 0; i < 3; ++i)
        if (m_boxes[i])
            out[i] = m_boxes[i]->currentIndex();
    return out;
}

#include "moc_removechoicedialog.cpp"
