/*
 * Turns a fixture's element grid into centre points and shows them as a flat drawing, as points in
 * a 3D view and as a line of figures. setFixture stores a copy and queues one rebuild for the next
 * pass of the event loop; rebuildNow computes the centres once with buildLocalCenters and hands
 * the same list to both views and to infoText. Nothing is rebuilt while the window is hidden, and
 * showEvent catches up from the stored copy. The children are placed by layoutChildren instead of
 * a Qt layout, so it runs again on show and on each resize.
 */
#include "fixturepreviewwindow.h"

#include "live/view3d/scenecarouselview3d.h"
#include "core/util/shownnumber.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <cmath>
#include <limits>

FixtureLayout2DView::FixtureLayout2DView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void FixtureLayout2DView::setLayout(const QList<QPointF> &newPoints, double diameter, bool arc)
{
    points = newPoints;
    // A diameter of zero or less becomes 1.0, so the circles keep a size and the box around them
    // cannot collapse.
    itemDiameter = diameter > 1e-6 ? diameter : 1.0;
    isArc = arc;
    update();
}

void FixtureLayout2DView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(20, 20, 20));
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (points.isEmpty()) {
        painter.setPen(QColor(150, 150, 150));
        painter.drawText(rect(), Qt::AlignCenter, tr("No layout"));
        return;
    }
    // The limits start inverted, so the first point replaces all four of them.
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (const QPointF &p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    const double r = itemDiameter / 2.0;
    // The box grows by one radius on each side so that the outer circles fit whole: a single item
    // of diameter 3 gives a box of 3 by 3.
    QRectF box(QPointF(minX - r, minY - r), QPointF(maxX + r, maxY + r));
    if (box.width() < 1e-6)
        box.setWidth(1);
    if (box.height() < 1e-6)
        box.setHeight(1);
    const QRectF target = QRectF(rect()).adjusted(12, 12, -12, -12);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // The smaller ratio keeps the proportions and fits both directions: a box of 30 by 3 in a
    // target of 300 by 150 gives min(10, 50) = 10.
    const double s = std::min(target.width() / box.width(), target.height() / box.height());
    painter.save();
    // The painter applies these to a point in reverse order: the box's centre moves to the origin,
    // is scaled, then lands in the middle of the target.
    painter.translate(target.center());
    painter.scale(s, s);
    painter.translate(-box.center());
    // The pen is scaled along with the drawing, so its width is divided by the scale to stay about
    // one pixel on screen.
    painter.setPen(QPen(QColor(0, 160, 160), 1.0 / std::max(s, 1e-6)));
    painter.setBrush(QColor(235, 235, 235));
    for (const QPointF &p : points)
        painter.drawEllipse(p, r, r);
    painter.restore();
    painter.setPen(QColor(160, 160, 160));
    painter.drawText(QRectF(rect()).adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
                     isArc ? tr("Arc") : tr("Rectangle"));
}

FixturePreviewWindow::FixturePreviewWindow(Core *coreArg, QWidget *parent)
    : QMainWindow(parent), core(coreArg)
{
    setWindowTitle(tr("Fixture Preview"));
    resize(900, 480);
    auto *central = new QWidget(this);
    central->setStyleSheet(QStringLiteral("background-color: rgb(34,34,34);"));
    setCentralWidget(central);
    const QString captionSheet = QStringLiteral(
        "color: rgb(240,130,32); background: transparent;font-family: 'Arial Rounded MT','Segoe "
        "UI',Arial,sans-serif;font-size: 10pt; font-weight: bold;");
    caption2D = new QLabel(tr("2D Layout"), central);
    caption2D->setStyleSheet(captionSheet);
    caption3D = new QLabel(tr("3D Preview"), central);
    caption3D->setStyleSheet(captionSheet);
    infoLabel = new QLabel(central);
    infoLabel->setStyleSheet(QStringLiteral(
        "color: rgb(200,200,200); background: transparent;font-family: 'Consolas','Courier "
        "New',monospace; font-size: 9pt;"));
    layoutView = new FixtureLayout2DView(central);
    view3D = new _3DSceneCarouselView(central);
    view3D->startRenderer();
    layoutChildren();
}

FixturePreviewWindow::~FixturePreviewWindow()
{
    // The renderer is stopped here while the view still exists; Qt deletes the child widgets only
    // after this body has run.
    view3D->stopRenderer();
}

QString FixturePreviewWindow::infoLine() const
{
    return infoLabel->text();
}

void FixturePreviewWindow::setFixture(const ilo::Fixture &newFixture)
{
    fixture = newFixture;
    // While hidden, storing the fixture is enough because showEvent rebuilds. A rebuild already
    // queued reads the stored fixture when it runs, so several calls in a row cost one rebuild
    // with the newest data.
    if (!isVisible() || rebuildPending)
        return;
    rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending = false;
        rebuildNow();
    });
}

QList<QPointF> FixturePreviewWindow::buildLocalCenters(const ilo::Fixture &f, double &pitch)
{
    // One grid step is 3 units times the resize factor, and a factor below 1 counts as 1. The
    // caller gets it back through the reference, since it is also the item diameter.
    pitch = 3.0 * std::max(1, f.resizeFactor);
    QList<QPointF> centers;
    QList<ilo::GridPosition> positions;
    if (!f.leds.empty()) {
        for (const ilo::LED &led : f.leds)
            positions.append(led.position);
    } else {
        for (const ilo::KineticItem &item : f.kinetics)
            positions.append(item.position);
    }
    if (f.shapeType != 1) {
        for (const ilo::GridPosition &p : positions)
            centers.append(QPointF(std::get<0>(p) * pitch, std::get<1>(p) * pitch));
        return centers;
    }
    const double rowPitch = (f.offsetY + 1) * pitch;
    const double start = f.arcStartAngle;
    // An end at or below the start goes round through 360 degrees: 270 to 90 becomes 270 to 450, a
    // sweep of 180, and equal angles give a full circle.
    const double end = f.arcEndAngle + (start >= f.arcEndAngle ? 360.0 : 0.0);
    const double sweep = end - start;
    const int span = f.countX >= 2 ? f.countX - 1 : 0;
    for (const ilo::GridPosition &p : positions) {
        // Grid positions include the gaps, so dividing by the stride gives the plain row number:
        // with offsetY 1, a y of 4 is row 2.
        const int row = qRound(double(std::get<1>(p)) / (1 + f.offsetY));
        const int column = qRound(double(std::get<0>(p)) / (1 + f.offsetX));
        const double r = row * rowPitch + f.arcRadius;
        const double t = span > 0 ? double(column) / span : 0.0;
        const double angle = qDegreesToRadians(start) + qDegreesToRadians(t * sweep);
        // The arc's centre lies at (arcRadius, arcRadius), and the sine is subtracted because y
        // grows downwards on screen. With radius 30, row 0 at 90 degrees lands on (30, 0).
        centers.append(QPointF(f.arcRadius + r * std::cos(angle), f.arcRadius - r * std::sin(angle)));
    }
    return centers;
}

QString FixturePreviewWindow::infoText(const ilo::Fixture &f, const QList<QPointF> &centers,
                                       double pitch)
{
    const int items = !f.leds.empty() ? int(f.leds.size()) : int(f.kinetics.size());
    QString text = tr("Items: %1    X: %2  Y: %3  Z: %4")
                       .arg(items)
                       .arg(f.countX)
                       .arg(f.countY)
                       .arg(f.countZ);
    if (f.shapeType != 1)
        return text;
    const double end = f.arcEndAngle + (f.arcStartAngle >= f.arcEndAngle ? 360.0 : 0.0);
    text += tr("    Arc: %1deg  R: %2")
                .arg(ilo::shownNumber(end - f.arcStartAngle, 1))
                .arg(f.arcRadius, 0, 'g', -1);
    // Only the first countX centres are compared, each with its successor; with fewer than two
    // there is no gap to report.
    const int m = std::min(int(centers.size()), std::max(1, int(f.countX)));
    double smallest = std::numeric_limits<double>::max();
    for (int i = 0; i + 1 < m; ++i) {
        const QPointF d = centers[i + 1] - centers[i];
        smallest = std::min(smallest, std::hypot(d.x(), d.y()));
    }
    if (m >= 2)
        text += tr("    Min gap: %1 / LED %2 %3")
                    .arg(ilo::shownNumber(smallest, 2))
                    .arg(ilo::shownNumber(pitch, 2))
                    .arg(pitch > smallest + 1e-6 ? tr("(OVERLAP)") : tr("(OK)"));
    return text;
}

void FixturePreviewWindow::rebuildNow()
{
    if (!isVisible() || !layoutView || !view3D)
        return;
    double pitch = 3.0;
    const QList<QPointF> centers = buildLocalCenters(fixture, pitch);
    layoutView->setLayout(centers, pitch, fixture.shapeType == 1);

    // This makes one grid step 10/3 units in the 3D view whatever the resize factor: at pitch 6
    // the scale is 0.556, and 6 times that is 3.33.
    const float scale = pitch > 1e-6 ? float(10.0f / 3.0f / pitch) : 1.0f;
    QList<QVector3D> points;
    const int itemCount = !fixture.leds.empty() ? int(fixture.leds.size()) : int(fixture.kinetics.size());
    for (int i = 0; i < std::min(int(centers.size()), itemCount); ++i) {
        const ilo::GridPosition p = !fixture.leds.empty() ? fixture.leds[size_t(i)].position
                                                          : fixture.kinetics[size_t(i)].position;
        points.append(QVector3D(float(centers[i].x()) * scale, float(centers[i].y()) * scale,
                                float(pitch * std::get<2>(p)) * scale));
    }
    // Clearing comes first and without a condition, so a fixture without items leaves no earlier
    // points standing.
    view3D->clear3DModel();
    if (!points.isEmpty()) {
        view3D->create3DModel(points);
        view3D->fitToWindow();
    }
    infoLabel->setText(infoText(fixture, centers, pitch));
}

void FixturePreviewWindow::layoutChildren()
{
    QWidget *central = centralWidget();
    if (!central || !layoutView || !view3D)
        return;
    const int w = central->width();
    const int h = central->height();
    // The 30 pixels are the left edge, the gap and the right edge, 10 each: a width of 900 gives
    // two columns of 435. The 64 below are 30 above the views and 34 for the information line with
    // its margins.
    const int columnWidth = (w - 30) / 2;
    const int viewHeight = h - 64;
    if (columnWidth <= 0 || viewHeight <= 0)
        return;
    caption2D->setGeometry(10, 10, columnWidth, 20);
    caption3D->setGeometry(columnWidth + 20, 10, columnWidth, 20);
    layoutView->setGeometry(10, 30, columnWidth, viewHeight);
    view3D->SetGeometry(QRect(columnWidth + 20, 30, columnWidth, viewHeight));
    infoLabel->setGeometry(10, viewHeight + 34, w - 20, 20);
}

void FixturePreviewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layoutChildren();
}

void FixturePreviewWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    layoutChildren();
    rebuildNow();
}

#include "moc_fixturepreviewwindow.cpp"
