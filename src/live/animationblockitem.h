#pragma once

// One tile of a preset library or source panel: the preset's 56 x 56 icon (a label) with its name
// (a second label) underneath. A press emits mouseClicked with the preset id; the icon of a
// selected preset is framed in orange. Space or Return on a tile that has the focus (Tab reaches
// every tile but an inert one) acts as a press. Type 0 is inert; type 1 is a command tile (clicks only).
// Any other tile also reports double clicks, carries a small selection mark over the icon and
// can be dragged, carrying the text dragText() (the timeline takes the id from the part before
// the first "|").
//
// The name shows on one elided line, the tile as high as the icon, 2 px and one line; a selected
// tile outside compact mode wraps its whole name and grows to hold it. A command tile's name is
// never shortened: it takes the lines it needs (live/namelines.h). An owner that fixes the
// tile's width (the live library scales its tiles with the window) sizes the tile itself: the
// icon then takes what the name leaves, and a long name loses its middle.
//
// Looks: a tile styles its icon, name and mark with style sheets of its own, unless its parent
// holds the tiles' looks for all of them (shareTileLooks(): the live library's pages, hundreds
// of tiles each). Those tiles set no sheet of their own; the parent's sheet picks each label's
// look by its object name and the icon's and mark's "tileClicked" property, with the very
// declarations a tile would set itself, so both kinds look the same.
//
// A tile is styled when its page's layout or its showing first
// needs its look, not when it is made: it takes its width from its labels' fixed widths, not from
// its own layout's size hint, so making a tile styles nothing.

#include "core/params/animationparams.h"

#include <QPixmap>
#include <QPoint>
#include <QUuid>
#include <QWidget>

class QLabel;
class QMimeData;

class AnimationBlockItem : public QWidget
{
    Q_OBJECT

public:
    AnimationBlockItem(const QUuid &presetId, ilo::AnimationType type, const QString &text,
                       const QPixmap &icon, QWidget *parent = nullptr);

    QUuid getPresetId() const { return m_presetId; }
    ilo::AnimationType getAnimType() const { return m_type; }
    QString text() const { return m_text; }
    void setClickedState(bool clicked);
    bool isClicked() const { return m_clicked; }
    void setIcon(const QPixmap &icon);
    QPixmap icon() const { return m_icon; }
    QPixmap getIcon() const { return m_icon; }
    bool getClickedState() const { return m_clicked; }

    // Gives `page` the looks of the tiles made in it from here on (one style sheet for all of
    // them instead of three for each tile). The page's own style sheet is replaced.
    static void shareTileLooks(QWidget *page);
    // Whether the tiles made in `page` take their looks from it.
    static bool sharesTileLooks(const QWidget *page);

    // "{preset id}|name", the text a dragged tile carries.
    static QString dragText(const QUuid &presetId, const QString &name);

    // Compact names: on a parent whose property "playlistCompactNames" is true (the playlist
    // editor's source panel) the name shows on one line (line breaks as spaces, elided; a command
    // tile's on the lines it needs) and the tooltip carries the whole name, escaped for HTML.
    bool compactNames() const;
    // The name as the tile shows it (before eliding).
    QString displayText() const;
    // Lays out the name (compact, expanded or collapsed, see above) and refreshes the tooltips.
    void updateTextDisplay(bool expanded);
    void updateTextDisplay() { updateTextDisplay(m_clicked); }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *selectionMark() const { return m_selectionMark; }
    QMimeData *createDragData() const;

signals:
    void mouseClicked(const QUuid &presetId);
    void mouseDoubleClicked(const QUuid &presetId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QUuid m_presetId;
    ilo::AnimationType m_type = 0;
    QString m_text;
    QPixmap m_icon;
    bool m_clicked = false;
    QPoint m_dragStartPos;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_selectionMark = nullptr; // source tiles only
    bool m_sharedLooks = false; // looks from the parent's sheet (shareTileLooks)

    bool isSourceTile() const { return m_type != 0 && m_type != 1; }
    bool isCommandTile() const { return m_type == 1; }
    bool sizedByOwner() const { return minimumWidth() == maximumWidth(); }
    void applyOwnerSize();
    void applyClickedLooks();
    int naturalWidth() const;
};
