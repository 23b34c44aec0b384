#pragma once
// The patch the patch and whole-program benchmarks measure: N universes, each a 170-LED RGB bar
// on a Corvane of its own, laid out on the canvas in rows of `columns`.

#include "patch/channelaccounting.h"
#include "patch/patchcodec.h"
#include "patch/patchfile.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <memory>

inline ilo::PatchDocument barPatchDocument(int universes, int columns,
                                           const QList<int> &targetIp = {})
{
    ilo::PatchDocument document;
    document.projectParams = ilo::CurrentPatchProjectParams();
    ilo::Group group;
    group.name = QStringLiteral("Bench");
    for (int u = 0; u < universes; ++u) {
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
        item.corvIndex = u;
        item.scenePos = QPointF((u % columns) * 520.0, (u / columns) * 30.0);
        item.rect = QRectF(0, 0, 510, 20);
        item.corners = QPolygonF(item.rect);
        item.corners.removeLast();
        item.dimX = 170;
        item.zValue = u;
        document.ledItems.append(item);
    }
    document.groups.append(group);
    return document;
}
