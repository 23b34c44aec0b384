#include "forms/dialogsinsight.h"

#include "applicationfilter.h"

#include "forms/showinfront.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ilo::forms {

namespace {

// A second look after the window manager has finished a minimise that came in parts.
constexpr int kSecondLookMs = 300;

const char *const kStandsAside = "iloStandsAsideForDialogs";

bool standsAside(const QWidget *widget)
{
    return widget->isWindow() && widget->property(kStandsAside).toBool();
}

bool isApplicationModalDialog(const QWidget *widget)
{
    if (!widget->isWindow() || widget->windowModality() != Qt::ApplicationModal)
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
           && type != Qt::Desktop;
}

// A window a user sees as one: no menus, tool tips or popups.
bool isUserWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip
           && type != Qt::SplashScreen && type != Qt::Desktop;
}

QList<QWidget *> openDialogs()
{
    QList<QWidget *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && isApplicationModalDialog(widget))
            dialogs.append(widget);
    }
    return dialogs;
}

// The window the dialog stands over (the one a window manager minimises it with).
QWidget *ownerOf(const QWidget *dialog)
{
    return dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
}

} // namespace

DialogsInSight::DialogsInSight(QObject *parent) : QObject(parent)
{
    m_bringBack = new QTimer(this);
    m_bringBack->setSingleShot(true);
    m_bringBack->setInterval(0);
    connect(m_bringBack, &QTimer::timeout, this, &DialogsInSight::bringDialogsBack);
}

void DialogsInSight::install()
{
    installApplicationFilter<DialogsInSight>();
}

void DialogsInSight::standAsideForDialogs(QWidget *window)
{
    if (window)
        window->setProperty(kStandsAside, true);
}

bool DialogsInSight::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::WindowStateChange && type != QEvent::Show && type != QEvent::Hide
         && type != QEvent::Close)
        || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    switch (type) {
    case QEvent::WindowStateChange:
        // After the window manager has finished with the minimise.
        if (widget->isMinimized() && !openDialogs().isEmpty())
            m_bringBack->start();
        break;
    case QEvent::Show:
        if (isApplicationModalDialog(widget)) {
            dialogShown(widget);
            stepAside();
        } else if (standsAside(widget) && !openDialogs().isEmpty()) {
            // Shown while a dialog is open: it goes once its show is over.
            QTimer::singleShot(0, this, &DialogsInSight::stepAside);
        }
        break;
    case QEvent::Hide:
        dialogHidden(widget);
        break;
    case QEvent::Close:
        // Closed by its owner while it stood aside: it stays away.
        if (standsAside(widget))
            m_steppedAside.removeAll(QPointer<QWidget>(widget));
        break;
    default:
        break;
    }
    return false;
}

void DialogsInSight::stepAside()
{
    if (openDialogs().isEmpty())
        return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!standsAside(widget) || !widget->isVisible())
            continue;
        if (!m_steppedAside.contains(widget))
            m_steppedAside.append(widget);
        widget->hide();
    }
}

void DialogsInSight::comeBackIfNoDialog()
{
    if (!openDialogs().isEmpty())
        return;
    const QList<QPointer<QWidget>> windows = std::exchange(m_steppedAside, {});
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->show();
    }
}

void DialogsInSight::bringDialogsBack()
{
    bool broughtBack = false;
    for (QWidget *dialog : openDialogs()) {
        QWidget *owner = ownerOf(dialog);
        const bool away = dialog->isMinimized() || (owner && owner->isMinimized());
        if (!away)
            continue;
        broughtBack = true;
        if (owner && owner->isMinimized())
            showInFront(owner);
        showInFront(dialog);
    }
    // A window manager may report the rest of a minimise (the dialog taken along) a moment later.
    if (broughtBack)
        QTimer::singleShot(kSecondLookMs, this, &DialogsInSight::bringDialogsBack);
}

void DialogsInSight::dialogShown(QWidget *dialog)
{
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [dialog](const Opened &opened) {
                                    return !opened.dialog || opened.dialog == dialog;
                                }),
                 m_open.end());
    Opened opened;
    opened.dialog = dialog;
    QWidget *active = QApplication::activeWindow();
    if (active && active != dialog)
        opened.opener = active;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != dialog && widget->isVisible() && isUserWindow(widget))
            opened.shownBefore.append(widget);
    }
    m_open.append(opened);
}

void DialogsInSight::dialogHidden(QWidget *dialog)
{
    const auto it = std::find_if(m_open.begin(), m_open.end(), [dialog](const Opened &opened) {
        return opened.dialog == dialog;
    });
    if (it == m_open.end())
        return;
    const Opened opened = *it;
    m_open.erase(it);
    // The window manager hands the focus on once the dialog is unmapped; this comes after it.
    QTimer::singleShot(0, this, [this, opened] {
        comeBackIfNoDialog();
        returnToOpener(opened);
    });
}

void DialogsInSight::returnToOpener(const Opened &opened)
{
    QWidget *opener = opened.opener;
    if (!opener || !opener->isVisible() || opener->isMinimized() || !openDialogs().isEmpty())
        return;
    // What the dialog led to (a window shown since it opened) stays in front.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != opened.dialog && widget->isVisible() && isUserWindow(widget)
            && !opened.shownBefore.contains(widget))
            return;
    }
    opener->raise();
    opener->activateWindow();
}

} // namespace ilo::forms

#include "moc_dialogsinsight.cpp"
