/*
 * Shows a warning icon and a text in one row, visible only between a tell() and the next clear().
 * Derived notices keep the state and call these two from refresh(), which a language change
 * triggers here.
 */
#include "statusnotice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

StatusNotice::StatusNotice(const QString &name, const QColor &colour, QWidget *parent)
    : QWidget(parent)
{
    m_icon = new QLabel(this);
    m_icon->setObjectName(name + QStringLiteral("Icon"));
    m_text = new QLabel(this);
    m_text->setObjectName(name + QStringLiteral("Text"));
    m_text->setStyleSheet(QStringLiteral("background: transparent; color: rgb(%1, %2, %3); font-weight: bold;")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    // Hidden explicitly, so that showing the parent does not bring up an empty notice.
    hide();
}

QString StatusNotice::text() const
{
    return m_text->text();
}

void StatusNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void StatusNotice::tell(const QString &text, const QString &details)
{
    // The icon is a square as high as a line of the text, measured anew for each notice so that it
    // follows the font.
    const int size = m_text->fontMetrics().height();
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    m_text->setText(text);
    setToolTip(details);
    show();
}

void StatusNotice::clear()
{
    m_text->clear();
    setToolTip(QString());
    hide();
}

#include "moc_statusnotice.cpp"
