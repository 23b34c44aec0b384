/*
 * Supplies small, predictable patch parts to the editor tests. A whole document is made by filling
 * one group with Corvanes, each owning a bar from the same helper that tests also call alone.
 * Canvas items and overlays are built separately, and a test adds them to the document itself. The
 * finished document can be turned into JSON through the codec.
 */
#pragma once

// Patch documents built in code for the patch editor tests: one group with one Corvane per
// fixture, fixture items at chosen places, background images made of real PNG bytes.

#include "patch/channelaccounting.h"
#include "patch/patchcodec.h"
#include "patch/patchdocument.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>

namespace editortest {

// Lays the LEDs along x in row 0 and any kinetics along x in row 1, so the two never share a
// position. The fixture type and kinetic structure are set only when kinetics are asked for.
inline std::unique_ptr<ilo::Fixture> ledBar(const QString &name, int ledCount, int kinetics = 0)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    fixture->fixtureName = name;
    fixture->maxChannelCount = 512;
    fixture->countX = quint16(ledCount);
    for (int i = 0; i < ledCount; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        fixture->leds.push_back(led);
    }
    if (kinetics > 0) {
        fixture->fixtureType = 1;
        fixture->kineticStructures[0] = {2, 5, 0};
        fixture->kinetics.resize(size_t(kinetics));
        for (int i = 0; i < kinetics; ++i)
            fixture->kinetics[size_t(i)].position = {quint16(i), 1, 0};
    }
    // Comes last, because the addresses are given to the LEDs and kinetics that exist by now.
    ilo::assignFixtureAddresses(*fixture);
    return fixture;
}

inline QByteArray pngBytes(int width, int height, QColor colour = QColor(30, 120, 200))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from.
    image.save(&buffer, "PNG");
    return bytes;
}

inline ilo::PatchCanvasItem itemAt(int corvane, QPointF pos, QRectF rect = QRectF(0, 0, 120, 80))
{
    ilo::PatchCanvasItem item;
    item.corvIndex = corvane;
    item.scenePos = pos;
    item.rect = rect;
    item.corners = QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(),
                              rect.bottomLeft()});
    // A higher Corvane index stacks higher: index 2 gets 3.0, above index 1 at 2.0.
    item.zValue = 1.0 + corvane;
    return item;
}

// `fixtures` Corvanes of one fixture each ("Bar 1", ...) in the group "Stage".
inline ilo::PatchDocument stageDocument(int fixtures, int ledsPerFixture = 3)
{
    ilo::PatchDocument document;
    ilo::CurrentPatchProjectParams params;
    params.projectName = QStringLiteral("Stage");
    document.projectParams = params;
    ilo::Group group;
    group.name = QStringLiteral("Stage");
    for (int i = 0; i < fixtures; ++i) {
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->name = QStringLiteral("Out %1").arg(i + 1);
        // Splits the index into base 16 digits so that Corvanes get different addresses: 20
        // becomes universe 4 in subnet 1, and 256 becomes universe 0, subnet 0, net 1. The port
        // number is computed from these three, so they must be set first.
        corvane->universe = quint16(i % 16);
        corvane->subNet = quint8((i / 16) % 16);
        corvane->Net = quint8(i / 256);
        corvane->PortNo = ilo::corvanePortAddress(*corvane);
        corvane->fixtures.push_back(ledBar(QStringLiteral("Bar %1").arg(i + 1), ledsPerFixture));
        group.corvanes.push_back(std::move(corvane));
    }
    document.groups.append(group);
    return document;
}

inline ilo::PatchOverlayItem overlay(quint64 id, QRectF rect, QPointF pos, QByteArray png)
{
    ilo::PatchOverlayItem item;
    item.imageId = id;
    item.rect = rect;
    item.scenePos = pos;
    item.pngData = std::move(png);
    // Below the values itemAt gives for indexes from 0 up, so overlays lie behind the fixtures.
    item.zValue = -5.0;
    return item;
}

inline QJsonObject json(const ilo::PatchDocument &document)
{
    return ilo::patchcodec::writeDocument(document, true);
}

} // namespace editortest
