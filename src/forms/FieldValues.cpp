#include "forms/FieldValues.h"

#include "cad2d/Parameter.h"
#include "foundation/Dimension.h"
#include "foundation/Str.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int NumberDecimals = 3;
constexpr int InchDecimals = 4;

} // namespace

QString unitName(bool metric)
{
    return metric ? QStringLiteral("mm") : QStringLiteral("in");
}

double toDisplayUnits(double millimetres, bool metric)
{
    return metric ? millimetres : millimetres / kr::MillimetresPerInch;
}

double fromDisplayUnits(double value, bool metric)
{
    return metric ? value : value * kr::MillimetresPerInch;
}

QString formatNumber(double value, int decimals)
{
    return QString::fromStdString(doubleToString(value, decimals < 0 ? NumberDecimals : decimals));
}

QString formatDimension(double millimetres, bool metric, int decimals)
{
    return formatNumber(toDisplayUnits(millimetres, metric), decimals < 0 && !metric ? InchDecimals : decimals);
}

void setUnitsLabel(QLabel* label, bool metric)
{
    label->setText(unitName(metric));
}

void setTextIfChanged(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void writeText(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker blocker(edit);
    setTextIfChanged(edit, text);
}

void writeInt(QLineEdit* edit, int value)
{
    writeText(edit, QString::number(value));
}

void writeDouble(QLineEdit* edit, double value, int decimals)
{
    writeText(edit, formatNumber(value, decimals));
}

void writeDimension(QLineEdit* edit, double millimetres, bool metric, int decimals)
{
    writeText(edit, formatDimension(millimetres, metric, decimals));
}

void writeParameter(QLineEdit* edit, const Parameter& parameter, bool metric)
{
    writeText(edit, QString::fromStdString(parameter.toEditString(metric)));
}

double readDouble(const QLineEdit* edit)
{
    return kr::ParseNumber(edit->text().toStdString());
}

double readDimension(const QLineEdit* edit, bool metric)
{
    return fromDisplayUnits(readDouble(edit), metric);
}

int readCurrentData(const QComboBox* combo)
{
    return combo->currentData().toInt();
}
