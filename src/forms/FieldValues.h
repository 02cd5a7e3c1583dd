#pragma once

// Moving values into widgets and back. Lengths are millimetres in the program and display units in a field.
// Writing a number never looks like an edit: the field's signals are blocked meanwhile.

#include <QString>

class Parameter;
class QComboBox;
class QLabel;
class QLineEdit;

/// Asks for 3 decimals, or 4 for a length in inches.
inline constexpr int DefaultDecimals = -1;

/// "mm" or "in".
QString unitName(bool metric);
double toDisplayUnits(double millimetres, bool metric);
double fromDisplayUnits(double value, bool metric);
QString formatNumber(double value, int decimals = DefaultDecimals);
QString formatDimension(double millimetres, bool metric, int decimals = DefaultDecimals);

void setUnitsLabel(QLabel* label, bool metric);
/// Unlike the write functions, this lets the field signal.
void setTextIfChanged(QLineEdit* edit, const QString& text);
void writeText(QLineEdit* edit, const QString& text);
void writeInt(QLineEdit* edit, int value);
void writeDouble(QLineEdit* edit, double value, int decimals = DefaultDecimals);
void writeDimension(QLineEdit* edit, double millimetres, bool metric, int decimals = DefaultDecimals);
/// A plain number in display units, an expression as it stands.
void writeParameter(QLineEdit* edit, const Parameter& parameter, bool metric);

/// These two take the number that the text starts with, or 0. FieldChecks.h has the readers that refuse bad text.
double readDouble(const QLineEdit* edit);
double readDimension(const QLineEdit* edit, bool metric);

/// The data of the current item; 0 when it is no number.
int readCurrentData(const QComboBox* combo);
