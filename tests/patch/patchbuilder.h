/*
 * Builds one fixed ilo::PatchDocument in memory. makeDocument gets its LED and motor fixtures from
 * makeFixture, moves them into a Corvane, then adds canvas items, an overlay and the UI selection.
 * Each group and item is filled before it is appended, since the document takes it as it stands at
 * that moment. Addresses are derived by assignFixtureAddresses, which has to run after the LEDs or
 * kinetics exist.
 */
#pragma once

// A small patch built in code, shared by the patch tests.

#include "patch/channelaccounting.h"
#include "patch/patchdocument.h"

namespace patchtest {

inline std::unique_ptr<ilo::Fixture> makeFixture(const QString &name, int ledCount, quint16 start)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    fixture->fixtureName = name;
    fixture->cStartAdd = start;
    fixture->maxChannelCount = 4096;
    fixture->countX = quint16(ledCount);
    fixture->groupColor = QColor(10, 20, 30, 200);
    for (int i = 0; i < ledCount; ++i) {
        ilo::LED led;
        // The third number alternates 0, 1, 0, 1 along the row.
        led.position = {quint16(i), 0, quint16(i % 2)};
        fixture->leds.push_back(led);
    }
    ilo::assignFixtureAddresses(*fixture);
    return fixture;
}

inline ilo::PatchDocument makeDocument()
{
    ilo::PatchDocument document;
    ilo::CurrentPatchProjectParams params;
    params.projectName = QStringLiteral("Facade");
    params.device = 2;
    params.selectedChLimit = 4096;
    document.projectParams = params;

    ilo::Group group;
    group.name = QStringLiteral("Front");
    group.color = QColor(1, 2, 3);
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->name = QStringLiteral("Out 1");
    corvane->Net = 1;
    corvane->subNet = 2;
    corvane->universe = 3;
    // Derived from the three numbers above, so it must follow them: 1, 2, 3 gives 0x123 = 291.
    corvane->PortNo = ilo::corvanePortAddress(*corvane);
    corvane->targetIP = {10, 0, 0, 7};
    corvane->fixtures.push_back(makeFixture(QStringLiteral("Bar A"), 4, 0));
    // No LEDs here, and slot 12 is the first one behind Bar A, whose four RGB LEDs take 0 to 11.
    auto kinetic = makeFixture(QStringLiteral("Motor"), 0, 12);
    kinetic->fixtureType = 1;
    kinetic->kineticStructures[0] = {2, 5, 1};
    kinetic->kineticStructures[1] = {3, 3, 0};
    kinetic->kinetics.resize(2);
    // makeFixture assigned addresses while the fixture was still empty, so the two kinetics added
    // since need a second pass.
    ilo::assignFixtureAddresses(*kinetic);
    corvane->fixtures.push_back(std::move(kinetic));
    group.corvanes.push_back(std::move(corvane));
    document.groups.append(group);

    ilo::Group second;
    second.name = QStringLiteral("Back");
    auto empty = std::make_unique<ilo::Corvane>();
    empty->targetIP.clear();
    second.corvanes.push_back(std::move(empty));
    document.groups.append(second);

    ilo::PatchCanvasItem plain;
    plain.scenePos = QPointF(10.5, -3.25);
    plain.rect = QRectF(0, 0, 120, 80);
    plain.corners = QPolygonF(QRectF(0, 0, 120, 80));
    // QPolygonF built from a rectangle is closed and repeats its first point; dropping the fifth
    // point leaves the four corners.
    plain.corners.removeLast();
    plain.dimX = 4;
    plain.zValue = 2.0;
    document.ledItems.append(plain);

    ilo::PatchCanvasItem warped;
    warped.fixIndex = 1;
    warped.freeCorner = true;
    warped.rotationAngle = 33.5;
    warped.rect = QRectF(0, 0, 60, 30);
    warped.corners = QPolygonF({QPointF(0, 0), QPointF(70, 5), QPointF(65, 35), QPointF(-2, 30)});
    // The third and sixth numbers are not zero, which makes this a perspective transform and not
    // just an affine one.
    warped.cornerWarp = QTransform(1, 0.1, 0.001, 0.2, 1, 0.002, 3, 4, 1);
    // A fresh id on each call: two documents from makeDocument differ here, so compare a result
    // with the very document it came from.
    warped.groupId = QUuid::createUuid();
    warped.groupName = QStringLiteral("Cluster");
    warped.groupKeepAspect = true;
    warped.locked = true;
    warped.zValue = -1.0;
    document.ledItems.append(warped);

    ilo::PatchOverlayItem overlay;
    overlay.scenePos = QPointF(-50, 40);
    overlay.zValue = -10;
    overlay.rect = QRectF(0, 0, 800, 600);
    // The largest 64-bit unsigned value. A double cannot hold it exactly, so a round trip through
    // a floating-point number would change it.
    overlay.imageId = 18446744073709551615ull;
    overlay.imageFileName = QStringLiteral("site.png");
    overlay.originalImagePath = QStringLiteral("/home/user/site.png");
    ilo::ImageAdjustmentSettings adjustments;
    adjustments.contrast = 12;
    adjustments.gamma = 90;
    overlay.adjustments = adjustments;
    overlay.pngData = QByteArray("\x89PNG fake bytes", 15);
    document.overlayItems.append(overlay);

    document.uiState.currentGroupIndex = 0;
    document.uiState.currentCorvaneIndex = 0;
    // Index 1 selects Motor, the second fixture of Out 1 in Front.
    document.uiState.currentFixtureIndex = 1;
    document.uiState.sortingMethod = 2;
    document.uiState.hidePatternLines = true;
    return document;
}

} // namespace patchtest
