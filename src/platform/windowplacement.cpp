/*
 * Works out where a window opens. placeWindow settles the maximised case and the centring, then
 * movedInside clamps x and y separately through insideStart. Nothing is kept between calls.
 */
#include "platform/windowplacement.h"

#include <algorithm>

namespace ilo {

namespace {

int insideStart(int start, int length, int areaStart, int areaLength)
{
    // std::clamp requires a lower bound no greater than the upper, which a longer length would
    // break.
    if (length >= areaLength)
        return areaStart;
    // With an area from 0 to 1000 and length 300, start 900 becomes 700.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QRect movedInside(const QRect &frame, const QRect &area)
{
    QRect placed = frame;
    placed.moveTo(insideStart(frame.x(), frame.width(), area.x(), area.width()),
                  insideStart(frame.y(), frame.height(), area.y(), area.height()));
    return placed;
}

QRect bottomCentred(const QSize &frameSize, const QRect &area, int gap)
{
    const QRect frame(area.x() + (area.width() - frameSize.width()) / 2,
                      area.y() + area.height() - gap - frameSize.height(), frameSize.width(),
                      frameSize.height());
    return movedInside(frame, area);
}

WindowPlacement placeWindow(const WindowPlacementRequest &request)
{
    const QRect &area = request.area;
    if (!area.isValid())
        return {request.frame, false};
    const bool tooLarge =
        request.frame.width() > area.width() || request.frame.height() > area.height();
    if (tooLarge && request.resizable)
        return {area, true};
    QRect frame = request.frame;
    if (!request.keepPlace)
        frame.moveCenter(request.anchor.isValid() ? request.anchor.center() : area.center());
    // Centring on an anchor near the area's edge can push the frame outside, so it is clamped too.
    return {movedInside(frame, area), false};
}

} // namespace ilo
