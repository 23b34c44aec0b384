#pragma once

// A translator that turns every text into a marked copy ("#" + source), so a test sees which
// texts went through tr() without loading a catalogue.

#include <QString>
#include <QTranslator>

namespace testutil {

class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
};

} // namespace testutil
