#pragma once

// A combo box for a narrow form: when the entry it shows closed is wider than the box, the box
// leaves part of it out ("Backg…Color"), and its tool tip names the whole entry; the open list
// shows every entry whole. What is left out is chosen so that the entry still reads differently
// from every other entry of the list: its middle, else its start, else its end.

#include <QComboBox>

namespace ilo::forms {

class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    // What the closed box shows when `text` is its entry.
    QString shownText(const QString &text) const;

protected:
    void initStyleOption(QStyleOptionComboBox *option) const override;

private:
    int textRoom() const;
};

} // namespace ilo::forms
