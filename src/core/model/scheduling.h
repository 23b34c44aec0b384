#pragma once

// The scheduling slots: which playlist plays, on which dates, weekdays and times of day.

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>

namespace ilo {

struct SchedulingSchedule {
    // How a time of day is obtained; the order of the mode combo boxes.
    enum SolsticeType : qint32 {
        Sunset = 0,
        Sunrise = 1,
        Manual = 2,
    };

    QDate startDate = QDate::currentDate();
    SolsticeType startSolstice = Manual;
    qint32 startOffsetMinutes = 0;
    QTime manualStartTime{12, 0, 0, 0};
    QDate endDate = QDate::currentDate();
    SolsticeType endSolstice = Sunrise;
    qint32 endOffsetMinutes = 0;
    QTime manualEndTime{13, 0, 0, 0};
    QString country;
    QString state;
    QString city;
    double latitude = 0.0;
    double longitude = 0.0;
    QByteArray timeZoneId; // the city's zone; none while no city is chosen
    bool playForever = false;
    std::array<bool, 7> activeDays{}; // Monday first
};

struct Scheduling_S {
    qint32 priority = -1; // smaller is more important
    QColor blockColor = QColor(60, 60, 60, 255);
    QColor color = QColor(225, 135, 60, 255);
    QString name = QStringLiteral("New Scheduling");
    QString playlistFilePath;
    SchedulingSchedule schedule;
    qint32 targetGroupIndex = 0;
    bool active = false;
};

constexpr int kSchedulingSlotCount = 150;

} // namespace ilo
