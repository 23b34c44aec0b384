/*
 * Builds rows of scene buttons from a plain count and keeps one of them marked as current.
 * updateSceneButtons() throws the old buttons away and makes new ones; a button's position in
 * m_buttons is also its id in the button group and the scene index the signals carry. A button's
 * style is computed from two inputs, the current index and the per-scene animation flags, and is
 * set again when either changes. The container fixes its own height from the number of rows, and
 * the surrounding scroll area scrolls over it. SceneItemButton wears the same two looks but holds
 * its state itself and reports presses instead of clicks.
 */
#include "scenebuttoncontainer.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// %1 is the background and %2 the background under the mouse, both filled in by
// buildButtonStyle().
const char *const kActiveSheet = R"(
            QPushButton {
                background-color: %1;
                color: rgb(255, 255, 255);
                border: 3px solid rgb(240, 130, 32);
                border-radius: 2px;
                font-weight: bold;
                font-size: 12px;
            }
            QPushButton:hover {
                background-color: %2;
                border-color: rgb(255, 140, 50);
            }
            QPushButton:pressed {
                background-color: rgb(30, 30, 30);
                border-color: rgb(200, 100, 20);
            }
        )";

const char *const kInactiveSheet = R"(
        QPushButton {
            background-color: %1;
            color: rgb(200, 200, 200);
            border: 1px solid rgb(100, 100, 100);
            border-radius: 2px;
            font-size: 11px;
        }
        QPushButton:hover {
            background-color: %2;
            border-color: rgb(150, 150, 150);
            color: rgb(255, 255, 255);
        }
        QPushButton:pressed {
            background-color: rgb(30, 30, 30);
        }
    )";

// The looks of the two sheets above with the same two placeholders; a colour has to be changed in
// both pairs to keep the two kinds of button alike.
const char *const kItemActiveSheet =
    "QPushButton {  background-color: %1;  color: rgb(255,255,255);  border: 3px solid "
    "rgb(240,130,32);  border-radius: 2px;  font-weight: bold;  font-size: 12px;}"
    "QPushButton:hover {  background-color: %2;  border-color: rgb(255,140,50);}"
    "QPushButton:pressed {  background-color: rgb(30,30,30);  border-color: rgb(200,100,20);}";

const char *const kItemInactiveSheet =
    "QPushButton {  background-color: %1;  color: rgb(200,200,200);  border: 1px solid "
    "rgb(100,100,100);  border-radius: 2px;  font-size: 11px;}"
    "QPushButton:hover {  background-color: %2;  border-color: rgb(150,150,150);  color: "
    "rgb(255,255,255);}"
    "QPushButton:pressed {  background-color: rgb(30,30,30);}";

} // namespace

SceneButtonContainer::SceneButtonContainer(QScrollArea *scrollArea, QWidget *parent)
    : QWidget(parent), m_scrollArea(scrollArea)
{
    // Without a selector this sheet also reaches the child widgets; each button's own sheet
    // overrides it there.
    setStyleSheet(QStringLiteral("background-color: rgb(30, 30, 30); border: none;"));
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(5, 5, 5, 5);
    m_mainLayout->setSpacing(m_buttonSpacing);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    if (m_scrollArea) {
        // setWidget() makes the scroll area the owner of this container. The area then sets the
        // width, while the height stays what updateContentWidgetSize() fixed, so the rows overflow
        // downwards only.
        m_scrollArea->setWidget(this);
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// Picks the sheet by the active state and the two backgrounds by the animation flag, so the four
// combinations need only two sheets. The tint's alpha of 153 out of 255 is 60 percent, raised to
// 200 (about 78 percent) under the mouse.
QString SceneButtonContainer::buildButtonStyle(bool active, bool hasAnimation)
{
    const QString background = hasAnimation ? QStringLiteral("rgba(240, 130, 32, 153)")
                                            : QStringLiteral("rgb(50, 50, 50)");
    const QString hover = hasAnimation ? QStringLiteral("rgba(240, 130, 32, 200)")
                                       : QStringLiteral("rgb(80, 80, 80)");
    return QString::fromLatin1(active ? kActiveSheet : kInactiveSheet).arg(background, hover);
}

QPushButton *SceneButtonContainer::buttonAt(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void SceneButtonContainer::updateButtonStyle(QPushButton *button, bool active)
{
    // The group id equals the scene index; the list position serves when the button is not in the
    // group. The flag list may be shorter than the button list, and a scene without a flag counts
    // as not animated.
    int index = m_buttonGroup->id(button);
    if (index < 0)
        index = int(m_buttons.indexOf(button));
    const bool animated = index >= 0 && index < m_animationFlags.size() && m_animationFlags.at(index);
    button->setStyleSheet(buildButtonStyle(active, animated));
}

void SceneButtonContainer::updateSceneButtons(int count, double widthScale, double heightScale)
{
    m_widthScale = widthScale;
    m_heightScale = heightScale;
    // clearAllButtons() resets the current index to -1, so it is kept here to be restored at the
    // end.
    const int remembered = m_activeSceneIndex;
    clearAllButtons();

    // Rounded up to whole rows: 12 scenes give (12 + 4) / 5 = 3 rows, 10 give 2.
    const int rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    QList<QHBoxLayout *> rowLayouts;
    for (int r = 0; r < rows; ++r) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(m_buttonSpacing);
        // The stretch stays the last item of the row. Buttons are inserted in front of it, which
        // keeps a row that is not full packed to the left.
        row->addStretch(0);
        m_mainLayout->addLayout(row);
        rowLayouts.append(row);
    }
    const QSize size(int(widthScale * m_buttonSize.width()),
                     int(heightScale * m_buttonSize.height()));
    for (int j = 0; j < count; ++j) {
        auto *button = new QPushButton(this);
        button->setText(tr("Scene %1").arg(j + 1));
        button->setToolTip(tr("Scene %1").arg(j + 1));
        button->setFixedSize(size);
        // The id is given explicitly because ids the group assigns itself are negative, and the
        // handlers take a negative id for an unknown button.
        m_buttonGroup->addButton(button, j);
        QHBoxLayout *row = rowLayouts.at(j / kButtonsPerRow);
        row->insertWidget(row->count() - 1, button);
        m_buttons.append(button);
        updateButtonStyle(button, j == m_activeSceneIndex);
        connect(button, &QPushButton::clicked, this, &SceneButtonContainer::onButtonClicked);
        button->installEventFilter(this);
    }
    updateContentWidgetSize();
    // The former scene stays current if it still exists, otherwise the first one becomes current.
    // No signal tells the listeners of such a change.
    if (remembered >= 0 && remembered < count)
        setActiveScene(remembered);
    else if (count > 0)
        setActiveScene(0);
}

// Empties the container but keeps the animation flags, so a rebuild tints the new buttons as
// before. The buttons are hidden at once and deleted later, because this can run while one of them
// is still delivering its signal.
void SceneButtonContainer::clearAllButtons()
{
    for (QPushButton *button : std::as_const(m_buttons)) {
        m_buttonGroup->removeButton(button);
        button->removeEventFilter(this);
        button->hide();
        button->deleteLater();
    }
    // Deleting a layout item does not delete the widget it holds, so only the row layouts, their
    // stretches and the widget items go here.
    while (QLayoutItem *item = m_mainLayout->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *inner = row->takeAt(0))
                delete inner;
        }
        delete item;
    }
    m_buttons.clear();
    m_activeSceneIndex = -1;
}

void SceneButtonContainer::setActiveScene(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // The old button is restyled first: when the index has not changed, the second call makes the
    // same button active again.
    if (m_activeSceneIndex >= 0 && m_activeSceneIndex < m_buttons.size())
        updateButtonStyle(m_buttons.at(m_activeSceneIndex), false);
    m_activeSceneIndex = index;
    updateButtonStyle(m_buttons.at(index), true);
    scrollToActiveButton();
}

void SceneButtonContainer::setSceneAnimationFlags(const QList<bool> &flags)
{
    // Setting a style sheet makes Qt work out the widget's style anew, so unchanged flags leave
    // the buttons alone.
    if (flags == m_animationFlags)
        return;
    m_animationFlags = flags;
    for (int i = 0; i < m_buttons.size(); ++i)
        updateButtonStyle(m_buttons.at(i), i == m_activeSceneIndex);
}

void SceneButtonContainer::setButtonSize(const QSize &size)
{
    m_buttonSize = size;
    for (QPushButton *button : std::as_const(m_buttons))
        button->setFixedSize(size);
    updateContentWidgetSize();
}

void SceneButtonContainer::setButtonSpacing(int spacing)
{
    m_buttonSpacing = spacing;
    m_mainLayout->setSpacing(spacing);
    for (int i = 0; i < m_mainLayout->count(); ++i) {
        if (QLayout *row = m_mainLayout->itemAt(i)->layout())
            row->setSpacing(spacing);
    }
    updateContentWidgetSize();
}

void SceneButtonContainer::scrollToActiveButton()
{
    if (!m_scrollArea || m_activeSceneIndex < 0 || m_activeSceneIndex >= m_buttons.size())
        return;
    QPushButton *button = m_buttons.at(m_activeSceneIndex);
    const QRect viewportRect(QPoint(0, 0), m_scrollArea->viewport()->size());
    if (viewportRect.contains(button->geometry()))
        return;
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    // Puts the middle of the button in the middle of the viewport: a centre at y 89 in a viewport
    // 100 high gives 39. The clamp holds the first and last rows at the ends of the range.
    const int value = button->geometry().center().y() - viewportRect.height() / 2;
    bar->setValue(std::clamp(value, 0, bar->maximum()));
}

void SceneButtonContainer::updateContentWidgetSize()
{
    if (!m_scrollArea || m_buttons.isEmpty()) {
        setFixedHeight(40);
        return;
    }
    const int rows = int((m_buttons.size() + kButtonsPerRow - 1) / kButtonsPerRow);
    // Rows, the gaps between them and the 5 px margins above and below: 12 buttons 30 high with
    // spacing 5 give 3 * 30 + 2 * 5 + 10 = 110.
    setFixedHeight(rows * int(m_heightScale * m_buttonSize.height())
                   + (rows - 1) * m_buttonSpacing + 10);
}

void SceneButtonContainer::onButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    const int id = button ? m_buttonGroup->id(button) : -1;
    if (id < 0)
        return;
    // The new scene is made current before the signal, so a listener that asks for the active
    // index gets the clicked one.
    setActiveScene(id);
    emit sceneButtonClicked(id);
}

void SceneButtonContainer::onButtonDoubleClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    const int id = button ? m_buttonGroup->id(button) : -1;
    if (id >= 0)
        emit sceneButtonDoubleClicked(id);
}

bool SceneButtonContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            const int id = m_buttonGroup->id(button);
            if (id >= 0) {
                emit sceneButtonDoubleClicked(id);
                // Consuming the event keeps the button from taking the second press as an ordinary
                // one, so a double click gives one click signal and one double click signal, not
                // two clicks.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SceneButtonContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The rebuild fixes the height, which can bring another resize event; comparing widths alone
    // keeps that from starting a further rebuild.
    if (width() != m_lastWidth) {
        m_lastWidth = width();
        if (!m_buttons.isEmpty())
            updateSceneButtons(int(m_buttons.size()), m_widthScale, m_heightScale);
    }
}

// ---- SceneItemButton ----

SceneItemButton::SceneItemButton(int index, QWidget *parent)
    : QPushButton(parent), m_sceneIndex(index)
{
    setFixedSize(80, 30);
    setText(tr("Scene %1").arg(index + 1));
    setToolTip(tr("Scene %1").arg(index + 1));
    setCursor(Qt::PointingHandCursor);
    applyStyle();
}

void SceneItemButton::setActive(bool active)
{
    m_active = active;
    applyStyle();
    update();
}

void SceneItemButton::setHasAnimation(bool hasAnimation)
{
    // The flag takes part in applyStyle() only, so an unchanged value needs no new style sheet.
    if (hasAnimation == m_hasAnimation)
        return;
    m_hasAnimation = hasAnimation;
    applyStyle();
    update();
}

void SceneItemButton::applyStyle()
{
    const QString background = m_hasAnimation ? QStringLiteral("rgba(240,130,32,153)")
                                              : QStringLiteral("rgb(50,50,50)");
    const QString hover = m_hasAnimation ? QStringLiteral("rgba(240,130,32,200)")
                                         : QStringLiteral("rgb(80,80,80)");
    setStyleSheet(QString::fromLatin1(m_active ? kItemActiveSheet : kItemInactiveSheet)
                      .arg(background, hover));
}

void SceneItemButton::mousePressEvent(QMouseEvent *event)
{
    // The base class handles the press first, so the button already shows as pressed when the
    // listener is told. The signal comes on the press, not on the release as clicked() does.
    QPushButton::mousePressEvent(event);
    emit mouseClicked(this);
}

#include "moc_scenebuttoncontainer.cpp"
