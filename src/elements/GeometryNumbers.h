#pragma once

// Where each kind of geometry keeps numbers in its JSON form. A reader takes 0 or a default for a flag, a text, a
// null or a list where it expects a number, which would pass for the stored value; this finds such a value in the
// parsed JSON alone, so it can run on any thread, before anything is made of it.

#include <string_view>

class QJsonObject;

/// False when `json` holds anything but a number where a geometry of the kind `typeName` writes one, or anything but
/// a list or an object where it writes one with numbers inside. What `json` leaves out is the reader's to fill. A
/// kind that no reader knows holds no numbers.
bool holdsGeometryNumbers(std::string_view typeName, const QJsonObject& json);
