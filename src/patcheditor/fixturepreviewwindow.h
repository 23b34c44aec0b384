#pragma once

// The layout preview of the fixture being defined: the item centres as a flat drawing, the same
// items as points in the software 3D view, and a line with the counts and, for an arc, its sweep, radius
// and the smallest distance between neighbouring items. It only reads the fixture it is given.

#include "core/model/patch.h"

#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QVector3D>
#include <QWidget>

class Core;
class QLabel;
class _3DSceneCarouselView;

// Draws item centres scaled to fit, keeping proportions; "No layout" without items.
class FixtureLayout2DView : public QWidget
{
    Q_OBJECT

public:
    explicit FixtureLayout2DView(QWidget *parent = nullptr);
    void setLayout(const QList<QPointF> &points, double itemDiameter, bool isArc);
    const QList<QPointF> &layoutPoints() const { return points; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPointF> points;
    double itemDiameter = 1.0;
    bool isArc = false;
};

class FixturePreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FixturePreviewWindow(Core *core, QWidget *parent = nullptr);
    ~FixturePreviewWindow() override;

    void setFixture(const ilo::Fixture &fixture);
    void rebuildNow();
    static QList<QPointF> buildLocalCenters(const ilo::Fixture &fixture, double &pitch);
    // The information line for a fixture and its centres.
    static QString infoText(const ilo::Fixture &fixture, const QList<QPointF> &centers, double pitch);
    void layoutChildren();

    FixtureLayout2DView *layout2D() const { return layoutView; }
    _3DSceneCarouselView *points3D() const { return view3D; }
    QString infoLine() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Core *core = nullptr;
    FixtureLayout2DView *layoutView = nullptr;
    _3DSceneCarouselView *view3D = nullptr;
    QLabel *caption2D = nullptr;
    QLabel *caption3D = nullptr;
    QLabel *infoLabel = nullptr;
    ilo::Fixture fixture;
    bool rebuildPending = false;
};
