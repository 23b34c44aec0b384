/*
 * Gives two of the model setters empty bodies, so a simulation window without channel layout or
 * groups can leave them out.
 */
#include "abstractsimulationwindow.h"

AbstractSimulationWindow::AbstractSimulationWindow(QWidget *parent) : QMainWindow(parent) {}

AbstractSimulationWindow::~AbstractSimulationWindow() = default;

void AbstractSimulationWindow::setLedChannelLayout(const QList<SimLedChannelInfo> &) {}

void AbstractSimulationWindow::setLedGroups(const QList<SimLedGroupInfo> &) {}

#include "moc_abstractsimulationwindow.cpp"
