#include "shell/startup/programshutdown.h"

#include "platform/processend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace Startup {

ProgramShutdown::ProgramShutdown(Hooks hooks, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
    connect(&m_signals, &ilo::platform::ShutdownSignals::received, this, [this](int signal) {
        const QString name = ilo::platform::ShutdownSignals::name(signal);
        if (m_ending)
            ilo::platform::endProcessNow(
                QStringLiteral("%1 again while closing: the program ends now.").arg(name));
        endFor(name);
    });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Not interactive: the session ends without a question, whether the manager allows
        // one or not (an unattended show has nobody to answer it).
        // A session manager asks for the data (commitData) or, saving only what restores the
        // session, for the state (saveState); either way the show is kept.
        const auto keep = [this](QSessionManager &) {
            qInfo().noquote() << "The desktop session ends: the show is kept for the next "
                                 "automatic start.";
            if (m_hooks.sessionEnds)
                m_hooks.sessionEnds();
        };
        connect(application, &QGuiApplication::commitDataRequest, this, keep,
                Qt::DirectConnection);
        connect(application, &QGuiApplication::saveStateRequest, this, keep,
                Qt::DirectConnection);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

ProgramShutdown::~ProgramShutdown()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ProgramShutdown::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()
        || !m_hooks.showUp || !m_hooks.showUp())
        return QObject::eventFilter(watched, event);
    // Closed by the program's own close, which quits the application once it is done.
    endFor(QStringLiteral("The desktop session"));
    return true;
}

void ProgramShutdown::endFor(const QString &why)
{
    m_ending = true;
    if (m_hooks.end)
        m_hooks.end(why);
}

} // namespace Startup

#include "moc_programshutdown.cpp"
