#pragma once

// JSON form of the patch document ("fileFormatVersion" "2.1"). Writing is deterministic: the
// same document gives the same bytes (keys come out sorted). Reading is lenient and strictly
// typed: a missing key or a value of another JSON type reads as its default, short arrays read
// their missing numbers as 0, and integers bound for 8- or 16-bit fields keep their low bits.

#include "patchdocument.h"

#include <QByteArray>
#include <QJsonObject>

namespace ilo::patchcodec {

inline constexpr char kFileFormatVersion[] = "2.1";

// The whole document. embedImages adds each image item's PNG as "imageData_base64".
// Null Corvane and fixture entries have no form in the document and are left out.
QJsonObject writeDocument(const PatchDocument &document, bool embedImages);
PatchDocument readDocument(const QJsonObject &object);

QJsonObject writeProjectParams(const CurrentPatchProjectParams &params);
CurrentPatchProjectParams readProjectParams(const QJsonObject &object);

QJsonObject writeGroup(const Group &group);
// A new group: fresh random id and the default colour unless the object names them.
Group readGroup(const QJsonObject &object);
QJsonObject writeCorvane(const Corvane &corvane);
// The port address is recomputed from Net, SubNet and Universe; "PortNo" is not kept.
Corvane readCorvane(const QJsonObject &object);
QJsonObject writeFixture(const Fixture &fixture);
Fixture readFixture(const QJsonObject &object);
QJsonObject writeLed(const LED &led);
LED readLed(const QJsonObject &object);
QJsonObject writeKineticItem(const KineticItem &item);
KineticItem readKineticItem(const QJsonObject &object);
QJsonObject writeStructure(const KineticStructure &structure);
KineticStructure readStructure(const QJsonObject &object);

QJsonObject writeCanvasItem(const PatchCanvasItem &item);
PatchCanvasItem readCanvasItem(const QJsonObject &object);
QJsonObject writeOverlayItem(const PatchOverlayItem &item, bool embedImages);
// "imageFileName" comes back reduced to a safe bare name.
PatchOverlayItem readOverlayItem(const QJsonObject &object);
QJsonObject writeUiState(const PatchUiState &state);
PatchUiState readUiState(const QJsonObject &object);

// Text forms: indented for patch files, compact for checkpoints and undo snapshots.
QByteArray toIndentedText(const QJsonObject &object);
QByteArray toCompactText(const QJsonObject &object);

// toCompactText(writeDocument(document, embedImages)) with the output tree taken from groups
// instead of document.groups, written straight from the data without building the JSON tree
// (a large patch is written many times over for its undo history). sizeHint reserves the buffer.
QByteArray writeCompactDocumentText(const PatchDocument &document, const QList<Group> &groups,
                                    bool embedImages, qsizetype sizeHint = 0);

} // namespace ilo::patchcodec
