#pragma once

// Canvas frames for fixtures converted from the older patch layout: reading the old scene
// items, default frames for fixtures that had none, and cutting the frame of a fixture that is
// split into one part per output into one frame per part, so each part keeps the place where
// its LEDs were drawn. Works on JSON objects and plane geometry only.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSet>
#include <QTransform>

namespace ilo::legacy {

struct OldSceneItem {
    QJsonObject source;
    QRectF rect;
    QPointF position;
    double rotation = 0.0;
    int resizeFactor = 1;
    bool freeCorner = false;
    QPolygonF corners;
    QTransform cornerWarp;
    bool valid = false;
    bool defaultFrame = false; // made for a fixture that had no scene item
};

struct GridPt {
    int x = 0;
    int y = 0;
    int z = 0;
};

// How the grid positions of a fixture's entries lie inside its frame.
struct ShapeModel {
    bool arc = false;
    double cellSize = 3.0;
    double arcRadius = 50.0;
    double startAngle = 0.0; // radians
    double span = 180.0;     // degrees
    double lastColumn = 0.0;
    double columnGap = 0.0;
    double ringGap = 0.0;

    QPointF localPos(const GridPt &point) const;
};

struct Bounds {
    double minX;
    double minY;
    double maxX;
    double maxY;
    bool valid = false;

    Bounds();
    void add(const QPointF &point);
    void unite(const Bounds &other);
    // The box widened by half the pad on every side.
    QRectF contentRect(double pad) const;
};

constexpr double kDefaultFrameStep = 140.0;

OldSceneItem parseSceneItem(const QJsonObject &entry);
QPolygonF readCorners(const QJsonObject &entry);
QTransform readCornerWarp(const QJsonObject &entry);
ShapeModel buildShapeModel(const QJsonObject &oldFixture, int resizeFactor);
QTransform contentToRect(const QRectF &content, const QRectF &target);
GridPt gridPoint(const QJsonObject &entry);

// A 120 x 80 frame at (offset, offset).
OldSceneItem defaultFrame(double offset);

// The layout of a fixture split over several output records.
struct SplitGeometry {
    ShapeModel shape;
    QList<Bounds> recordBoxes;
    QList<QSet<int>> recordZ;
    QSet<int> fixtureZ;
    Bounds fixtureBox;
    QTransform toFrame; // content coordinates to the scene item's box
    QPointF frameCentre;
};

// records: the old fixture's output records, each with "leds" and "kinetics".
SplitGeometry collectSplitGeometry(const QJsonObject &oldFixture, const QJsonArray &records,
                                   const OldSceneItem &item);

// The new scene item object of part n of a fixture (without its three indexes). split is null
// for a fixture that is not split. createdFrame is set when a default frame was written.
QJsonObject partSceneItem(const OldSceneItem &item, const SplitGeometry *split, int part,
                          bool *createdFrame = nullptr);

} // namespace ilo::legacy
