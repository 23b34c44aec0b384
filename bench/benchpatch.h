#pragma once
// The patch the patch and whole-program benchmarks measure: N universes, each a 170-LED RGB bar
// on a Corvane of its own, laid out on the canvas in rows of `columns`, spread over `groups`
// groups in turn (group g holds universes N * g / groups up to N * (g + 1) / groups; one group
// is named "Bench", several "Bench 1", "Bench 2", ...).

#include "patch/channelaccounting.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <memory>

inline ilo::PatchDocument barPatchDocument(int universes, int columns,
                                           const QList<int> &targetIp = {}, int groups = 1)
{
    ilo::PatchDocument document;
    document.projectParams = ilo::CurrentPatchProjectParams();
    groups = std::clamp(groups, 1, std::max(1, universes));
    QList<ilo::Group> made(groups);
    for (int g = 0; g < groups; ++g)
        made[g].name = groups == 1 ? QStringLiteral("Bench") : QStringLiteral("Bench %1").arg(g + 1);
    for (int u = 0; u < universes; ++u) {
        const int g = int(qint64(u) * groups / universes);
        ilo::Group &group = made[g];
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("U%1").arg(u);
        if (!targetIp.isEmpty())
            corvane->targetIP = targetIp;
        corvane->universe = quint16(u % 16);
        corvane->subNet = quint8((u / 16) % 16);
        corvane->Net = quint8(u / 256);
        corvane->PortNo = ilo::corvanePortAddress(*corvane);
        auto fixture = std::make_unique<ilo::Fixture>();
        fixture->fixtureName = QStringLiteral("Bar %1").arg(u);
        fixture->maxChannelCount = 512;
        fixture->countX = 170;
        for (int i = 0; i < 170; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            fixture->leds.push_back(led);
        }
        ilo::assignFixtureAddresses(*fixture);
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));

        ilo::PatchCanvasItem item;
        item.grpIndex = g;
        item.corvIndex = int(group.corvanes.size()) - 1;
        item.scenePos = QPointF((u % columns) * 520.0, (u / columns) * 30.0);
        item.rect = QRectF(0, 0, 510, 20);
        item.corners = QPolygonF(item.rect);
        item.corners.removeLast();
        item.dimX = 170;
        item.zValue = u;
        document.ledItems.append(item);
    }
    document.groups = made;
    return document;
}
