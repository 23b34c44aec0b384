/*
 * Edits one colour at a time out of a replaceable list of targets. Choosing a target reads its
 * colour into the channel boxes and the preview; a pick on the disc or an edited channel goes the
 * other way through the target's write, and the preview follows only if that write reports
 * success. m_current ties the chosen label to m_targets, so labels and targets must be replaced
 * together. The saved swatches are separate: the combo box shows them and m_savedColors holds
 * their colours at the same indexes.
 */
#include "sceneprofilewindow.h"

#include "colorpalettelabel.h"
#include "ui_sceneprofilewindow.h"

#include "platform/dialogseam.h"

#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSignalBlocker>

#include <cmath>

SceneProfileWindow::SceneProfileWindow(QWidget *parent, ilo::forms::Placement placement)
    : QMainWindow(parent), ui(new Ui::SceneProfileWindow)
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    m_disc = new ColorPaletteLabel(this);
    connect(m_disc, &ColorPaletteLabel::colorSelected, this, &SceneProfileWindow::onColorSelected);
    for (QSpinBox *box : {ui->sbox_RedCh, ui->sbox_GreenCh, ui->sbox_BlueCh}) {
        connect(box, &QSpinBox::valueChanged, this, &SceneProfileWindow::onChSpinboxValueChanged);
        box->setFixedWidth(51);
    }
    connect(ui->cbox_TargetColor, &QComboBox::currentIndexChanged, this,
            &SceneProfileWindow::onTargetColorChanged);
}

SceneProfileWindow::~SceneProfileWindow()
{
    delete ui;
}

void SceneProfileWindow::updateTargetColors(const QList<QString> &labels,
                                            const QList<ColorTarget> &targets)
{
    // Clearing and refilling the box would fire onTargetColorChanged while labels and targets are
    // out of step, so its signals stay blocked and the slot is called by hand below.
    const QSignalBlocker block(ui->cbox_TargetColor);
    ui->cbox_TargetColor->clear();
    m_targets.clear();
    m_current = -1;
    m_targets = targets;
    ui->cbox_TargetColor->addItems(labels);
    if (!m_targets.isEmpty()) {
        ui->cbox_TargetColor->setCurrentIndex(0);
        onTargetColorChanged(0);
    } else {
        updateUI(QColor(0, 0, 0));
    }
}

void SceneProfileWindow::onTargetColorChanged(int index)
{
    // The index is -1 for an emptied box and can pass the end if there are more labels than
    // targets; with m_current at -1, later edits write nothing.
    if (index < 0 || index >= m_targets.size()) {
        m_current = -1;
        return;
    }
    m_current = index;
    if (const std::optional<QColor> color = currentColor())
        updateUI(*color);
}

void SceneProfileWindow::updateUI(const QColor &color)
{
    {
        // Without the blockers the first setValue could run onChSpinboxValueChanged and write a
        // mix of the new red and the old green and blue into the target.
        const QSignalBlocker r(ui->sbox_RedCh);
        const QSignalBlocker g(ui->sbox_GreenCh);
        const QSignalBlocker b(ui->sbox_BlueCh);
        ui->sbox_RedCh->setValue(color.red());
        ui->sbox_GreenCh->setValue(color.green());
        ui->sbox_BlueCh->setValue(color.blue());
    }
    showPreview(color);
}

void SceneProfileWindow::showPreview(const QColor &color)
{
    QPixmap pixmap(ui->lbl_PrevColor->size());
    pixmap.fill(color);
    ui->lbl_PrevColor->setPixmap(pixmap);
}

// The pointer goes into m_targets and holds only until that list changes, so callers use it at
// once. Null covers no choice, an index past the end and an unbound target.
const SceneProfileWindow::ColorTarget *SceneProfileWindow::currentTarget() const
{
    if (m_current < 0 || m_current >= m_targets.size() || !m_targets.at(m_current).isBound())
        return nullptr;
    return &m_targets.at(m_current);
}

std::optional<QColor> SceneProfileWindow::currentColor() const
{
    const ColorTarget *target = currentTarget();
    return target ? target->read() : std::nullopt;
}

void SceneProfileWindow::onColorSelected(const QColor &color)
{
    const ColorTarget *target = currentTarget();
    if (!target)
        return;
    if (target->write(color))
        updateUI(color);
}

void SceneProfileWindow::onChSpinboxValueChanged(int)
{
    const ColorTarget *target = currentTarget();
    if (!target)
        return;
    const QColor color(ui->sbox_RedCh->value(), ui->sbox_GreenCh->value(),
                       ui->sbox_BlueCh->value(), 255);
    if (target->write(color))
        showPreview(color);
}

void SceneProfileWindow::on_cbox_protocol_currentIndexChanged(int index)
{
    // The order must match the items of the protocol box, since the index alone picks the palette.
    static const ColorPaletteLabel::PaletteType byIndex[] = {
        ColorPaletteLabel::CMY, ColorPaletteLabel::HSL,   ColorPaletteLabel::HSV,
        ColorPaletteLabel::LAB, ColorPaletteLabel::RGB,   ColorPaletteLabel::YCbCr,
        ColorPaletteLabel::YUV, ColorPaletteLabel::XYZ};
    if (index >= 0 && index < int(std::size(byIndex)))
        m_disc->setPalette(byIndex[index]);
}

void SceneProfileWindow::on_btn_SaveColor_clicked()
{
    const std::optional<QColor> color = currentColor();
    if (!color)
        return;
    QPixmap swatch(80, 20);
    swatch.fill(*color);
    {
        QPainter painter(&swatch);
        painter.setPen(QPen(Qt::black, 1));
        // A one-pixel pen draws the outline one pixel beyond the given width and height, so 79 by
        // 19 reaches the edge of the 80 by 20 swatch.
        painter.drawRect(0, 0, 79, 19);
    }
    ui->cbox_SavedColors->setIconSize(QSize(80, 20));
    ui->cbox_SavedColors->addItem(QIcon(swatch), QString());
    m_savedColors.append(*color);
}

void SceneProfileWindow::on_btn_RemoveColor_clicked()
{
    const int index = ui->cbox_SavedColors->currentIndex();
    if (index < 0 || index >= ui->cbox_SavedColors->count())
        return;
    // The colour goes by the same index as its swatch; removing only one of them would shift the
    // later pairs.
    if (index < m_savedColors.size())
        m_savedColors.removeAt(index);
    ui->cbox_SavedColors->removeItem(index);
}

void SceneProfileWindow::on_btn_RemoveAllColors_clicked()
{
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Confirm");
    question.text = tr("Are you sure you want to delete all colors?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
        return;
    m_savedColors.clear();
    ui->cbox_SavedColors->clear();
}

void SceneProfileWindow::on_btn_RandomColor_clicked()
{
    QPoint p = getRandomColorPoint();
    m_disc->setFramePosition(p);
}

QPoint SceneProfileWindow::getRandomColorPoint()
{
    QRandomGenerator *random = QRandomGenerator::global();
    const double u1 = random->generateDouble();
    const double u2 = random->generateDouble();
    const double angle = 2.0 * u1 * M_PI;
    // The square root spreads the points evenly over the disc's area: u2 = 0.25 gives r = 32.5,
    // and the circle of half the radius holds a quarter of the area. A plain 65 * u2 would crowd
    // the centre.
    const double r = 65.0 * std::sqrt(u2);
    return QPoint(int(std::trunc(65.0 + std::cos(angle) * r)),
                  int(std::trunc(65.0 + std::sin(angle) * r)));
}

#include "moc_sceneprofilewindow.cpp"
