#pragma once

// The editor's "Effect" tab: one draggable tile per block effect of the catalogue. A tile's drag
// carries the effect's drag text; the timeline decides where a dropped effect goes.

#include <QList>
#include <QWidget>

class QGridLayout;
class EffectTile;

class EffectPanel : public QWidget
{
    Q_OBJECT

public:
    explicit EffectPanel(QWidget *parent = nullptr);

    void buildTiles();
    void layoutTiles();
    static double effectDuration() { return 1.0; }
    int columnCount() const { return m_columns; }
    int tileCount() const { return int(m_tiles.size()); }
    QWidget *tile(int index) const;

    // The panel shows nothing of the selected block; both are kept as the editor's hooks.
    void showBlockEffects(const QString &blockName, const QString &introId, double introSeconds,
                          const QString &outroId, double outroSeconds,
                          const QString &transitionId, double transitionSeconds,
                          bool hasAdjacentNext);
    void clearBlock();

signals:
    void removeEffectRequested(int kind);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<EffectTile *> m_tiles;
    QWidget *m_inner = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_columns = -1;
};
