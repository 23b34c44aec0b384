// Layout of the device manager on resize: the form places every widget for 1017 × 678; the
// right column scales with the width, the lists take the rest and the colour rows spread out.

#include "devicemanagerwindow.h"
#include "ui_devicemanagerwindow.h"

#include "forms/roomfortexts.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

#include <cmath>

namespace {

constexpr double kDesignWidth = 1017.0;

void setX(QWidget *w, int x) { w->move(x, w->y()); }
void setY(QWidget *w, int y) { w->move(w->x(), y); }
void setWidth(QWidget *w, int width) { w->resize(width, w->height()); }
int right(const QWidget *w) { return w->x() + w->width(); }

// Width of the lists' tab at a window width, as resizeEvent lays it out.
int tabWidthAt(int windowWidth)
{
    const int columnX = int(std::trunc(windowWidth - (16 + 301 * (windowWidth / kDesignWidth))));
    return columnX - 19;
}

} // namespace

void DeviceManagerWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Ui::DeviceManagerWindow &f = *ui;
    const int W = width();
    const int H = height();
    const double s = W / kDesignWidth;

    f.gbox_ArtNet->move(int(std::trunc(W - (16 + 301 * s))), f.gbox_ArtNet->y());
    setWidth(f.gbox_ArtNet, int(std::trunc(301 * s)));
    const int columnX = f.gbox_ArtNet->x();
    const int columnWidth = f.gbox_ArtNet->width();
    setX(f.btn_refresh, columnWidth - 41);
    setWidth(f.cbox_NetworkAdapterDevMan, columnWidth - 50);
    setX(f.rd_SimpleColor, columnWidth / 2 + 19);
    // Further right when the first test type's text needs it.
    ilo::forms::placeSideBySide(f.rd_AddressCounting, f.rd_SimpleColor, columnWidth - 8);

    f.gbox_AddressCounting->setGeometry(columnX, f.gbox_AddressCounting->y(), columnWidth,
                                        f.gbox_AddressCounting->height());
    const int countingWidth = f.gbox_AddressCounting->width();
    setX(f.lbl_CurrentActiveChannel, int(std::trunc(countingWidth / 2.0 - 20 * s)));
    setX(f.sbox_ADEnd, countingWidth - 10 - f.sbox_ADEnd->width());
    setX(f.lbl_End, f.sbox_ADEnd->x() - 1 - f.lbl_End->width());
    setX(f.lbl_TimeVal, countingWidth - 41);
    setWidth(f.sld_Time, f.lbl_TimeVal->x() - f.sld_Time->x() - 8);
    setX(f.btn_Reset, countingWidth - 161);
    setX(f.btn_Back, countingWidth - 121);
    setX(f.btn_Play, countingWidth - 81);
    setX(f.btn_Front, countingWidth - 41);

    f.gbox_SimpleColor->setGeometry(columnX, f.gbox_SimpleColor->y(), columnWidth, H - 427);
    const int colourWidth = f.gbox_SimpleColor->width();
    const int colourHeight = f.gbox_SimpleColor->height();
    setX(f.cbox_ChannelCount, colourWidth - 131);
    const int channelX = f.cbox_ChannelCount->x();
    const int comboRight = right(f.cbox_ChannelCount);
    setX(f.sbox_Ch1, channelX);
    setX(f.cbox_ChColor_1, comboRight - f.cbox_ChColor_1->width());
    setWidth(f.sld_Ch1, f.sbox_Ch1->x() - 19);
    f.sbox_Ch6->move(channelX, colourHeight - 31);
    f.cbox_ChColor_6->move(comboRight - f.cbox_ChColor_6->width(), f.sbox_Ch6->y());
    setY(f.sld_Ch6, colourHeight - 29);
    setWidth(f.sld_Ch6, f.sbox_Ch6->x() - 19);
    layoutColourRows();
    placeTestTypeOverlay();

    f.gbox_Device->setGeometry(columnX, f.gbox_SimpleColor->y() + colourHeight - 1, columnWidth,
                               f.gbox_Device->height());
    setWidth(f.txt_DeviceName, f.gbox_Device->width() - 30);
    f.txt_IPAddress->resize(f.txt_DeviceName->size());
    setX(f.sbox_BindIndex, right(f.txt_DeviceName) - f.sbox_BindIndex->width());
    // The caption starts over its field, or ends where the field ends when it is the wider:
    // it stays inside the group's frame.
    setX(f.lbl_BindIndex, std::min(f.sbox_BindIndex->x(), right(f.sbox_BindIndex) - f.lbl_BindIndex->width()));
    setX(f.sbox_UniverseNumber, (f.sbox_BindIndex->x() - right(f.sbox_Port)) / 2
                                    - f.sbox_UniverseNumber->width() / 2 + right(f.sbox_Port));
    setX(f.lbl_Universe, f.sbox_UniverseNumber->x());

    f.tab_Devices->resize(columnX - 19, H - 27);
    const int tabWidth = f.tab_Devices->width();
    // The two switches end at the right column, each as wide as its text needs.
    setX(f.cBox_ArtnetEnable, columnX - 9 - f.cBox_ArtnetEnable->width());
    setX(f.cBox_TestModeEnable, f.cBox_ArtnetEnable->x() - 3 - f.cBox_TestModeEnable->width());
    f.tW_Devices->resize(tabWidth, f.tab_Devices->height() - 110);
    setX(f.btn_ScanDevices, tabWidth - 36);
    setX(f.cbox_SortOrder, tabWidth - 151);
    setWidth(f.txt_SearchDevices, f.cbox_SortOrder->x() - 10 - f.txt_SearchDevices->x());
    f.cbox_AllDevicesLength->move(tabWidth - 131, f.tW_Devices->y() + f.tW_Devices->height() + 4);
    f.lbl_DeviceName_2->move(tabWidth - 281, f.cbox_AllDevicesLength->y());
    setX(f.btn_AddManualDevice, tabWidth - 151);
    f.tW_AddedDevices->resize(tabWidth, f.tab_Devices->height() - 30);
    fitListColumns(f.tW_Devices);
    fitListColumns(f.tW_AddedDevices);
}

void DeviceManagerWindow::chooseFirstSize()
{
    const int listWidth = typicalListWidth();
    int windowWidth = int(kDesignWidth);
    while (tabWidthAt(windowWidth) < listWidth)
        ++windowWidth;
    // Within the screen's free area, with room for the window's frame; a list that still does
    // not fit scrolls sideways.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        windowWidth = std::min(windowWidth, std::max(int(kDesignWidth), screen->availableGeometry().width() - 16));
    resize(windowWidth, height());
}

void DeviceManagerWindow::layoutColourRows()
{
    Ui::DeviceManagerWindow &f = *ui;
    const auto centre = [](const QWidget *w) { return w->y() + w->height() / 2.0; };
    // Vertical centres of rows 2 to 5 spaced evenly between rows 1 and 6, per kind of widget.
    const auto spread = [&centre](QWidget *first, QWidget *last, QWidget *w, int i) {
        const double c1 = centre(first);
        const double step = (centre(last) - c1) / 5.0;
        return int(std::lround((i - 1) * step + c1 - w->height() / 2.0));
    };
    const int channelX = f.cbox_ChannelCount->x();
    const int comboRight = right(f.cbox_ChannelCount);
    for (int i = 2; i <= 5; ++i) {
        auto *box = findChild<QSpinBox *>(QStringLiteral("sbox_Ch%1").arg(i));
        auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_ChColor_%1").arg(i));
        auto *slider = findChild<QSlider *>(QStringLiteral("sld_Ch%1").arg(i));
        if (!box || !combo || !slider)
            continue;
        box->move(channelX, spread(f.sbox_Ch1, f.sbox_Ch6, box, i));
        combo->move(comboRight - combo->width(), spread(f.cbox_ChColor_1, f.cbox_ChColor_6, combo, i));
        slider->setGeometry(slider->x(), spread(f.sld_Ch1, f.sld_Ch6, slider, i),
                            box->x() - 19, slider->height());
    }
}
