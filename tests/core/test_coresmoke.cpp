#include <QtTest>

#include "core/core.h"

// Placeholder until the model tests land: Core can be built and torn down.
class TestCoreSmoke : public QObject
{
    Q_OBJECT
private slots:
    void constructs()
    {
        Core core;
        Core::AnimationParams params;
        QCOMPARE(params.type, 0);
    }
};

QTEST_GUILESS_MAIN(TestCoreSmoke)
#include "test_coresmoke.moc"
