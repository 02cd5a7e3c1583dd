/*
 * Checks the values of form fields against limits, and on failure either refuses them or clamps
 * them. Most checks build a Limits and read the field through checkField(); whole numbers and
 * parameters are read in their own ways. Refusals end in refuseField(), which always returns
 * false, so that a check can return its result directly. A caller's output is written only when
 * the check succeeds, and not at all for a hidden field.
 */
#include "forms/FieldChecks.h"

#include "cad2d/Parameter.h"
#include "forms/ExpressionEventFilter.h"
#include "forms/FieldValues.h"
#include "forms/MessageBoxes.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// The decimals of the limits in a message: round figures, and those converted from millimetres.
constexpr int RoundLimitDecimals = 3;
constexpr int ConvertedLimitDecimals = 4;
// Ends the search in formatRoundLimit(); a limit that still rounds to zero here is shown as zero.
constexpr int MostLimitDecimals = 6;

/// A range in millimetres, or without a unit, and how to describe it.
struct Limits {
    double minimum;
    double maximum;
    QString message;

    /// A limit that went through a unit conversion may be off in its last bits.
    bool contains(double value) const { return value >= minimum - 1e-9 && value <= maximum + 1e-9; }
};

using FormatLimit = QString (*)(double millimetres, bool metric, int decimals);

// The limits are tested in millimetres as they are given; `metric`, `unit` and `format` shape only
// the message.
Limits lengthLimits(double minMM, double maxMM, bool metric, const QString& name, const QString& unit, int decimals,
                    FormatLimit format = formatDimension)
{
    return {minMM, maxMM,
            QObject::tr("'%1' must be between %2 and %3 %4")
                .arg(name, format(minMM, metric, decimals), format(maxMM, metric, decimals), unit)};
}

/// With `decimals` decimals, or as many more as a limit needs not to read as zero.
QString formatRoundLimit(double millimetres, bool metric, int decimals)
{
    // With 3 decimals 0.0004 would read as zero, so a fourth is added. A limit that is exactly
    // zero never enters the loop.
    const double shown = toDisplayUnits(millimetres, metric);
    QString text = formatNumber(shown, decimals);
    while (decimals < MostLimitDecimals && shown != 0.0 && text.toDouble() == 0.0)
        text = formatNumber(shown, ++decimals);
    return text;
}

Limits lengthLimits(const DimensionRange& range, bool metric, const QString& name, const QString& unit = {})
{
    // The range has separate figures for inches, which need not match its metric ones. The chosen
    // pair is converted to millimetres for the test, 1 inch becoming 25.4, and back to display
    // units for the message.
    return lengthLimits(fromDisplayUnits(metric ? range.minMM : range.minInch, metric),
                        fromDisplayUnits(metric ? range.maxMM : range.maxInch, metric), metric, name,
                        unit.isEmpty() ? unitName(metric) : unit, RoundLimitDecimals, formatRoundLimit);
}

Limits numberLimits(double minimum, double maximum, const QString& name)
{
    return {minimum, maximum,
            QObject::tr("'%1' must be between %2 and %3 ").arg(name, formatNumber(minimum), formatNumber(maximum))};
}

bool refuseAsNoNumber(QWidget* parent, QLineEdit* edit, const QString& name)
{
    return refuseField(parent, edit, QObject::tr("'%1' is not a number").arg(name));
}

/// A plain number is read and written like a length in millimetres.
bool checkField(QWidget* parent, QLineEdit* edit, double* value, bool metric, const Limits& limits, const QString& name,
                OutOfRange policy)
{
    // Must come before the reading, because it replaces an expression in the field by its value.
    const bool isNumber = evaluateField(edit);
    const double read = readDimension(edit, metric);
    // The value is stored as read, so within the tolerance it may lie up to 1e-9 beyond a limit.
    if (isNumber && limits.contains(read)) {
        *value = read;
        return true;
    }
    // Only this policy turns text without a number away; otherwise whatever was read from it is
    // clamped. With limits of 1 and 10, a 12 becomes 10 in both the field and the output, and the
    // check succeeds.
    if (policy == OutOfRange::Refuse)
        return isNumber ? refuseField(parent, edit, limits.message) : refuseAsNoNumber(parent, edit, name);

    *value = std::clamp(read, limits.minimum, limits.maximum);
    writeDimension(edit, *value, metric);
    return true;
}

bool isHiddenField(const QLineEdit* edit)
{
    // Asks whether the field would show if its window did. isVisible() would also count every
    // field as hidden while the window itself is not yet shown.
    return !edit->isVisibleTo(edit->window());
}

} // namespace

bool refuseField(QWidget* parent, QLineEdit* edit, const QString& message)
{
    // The box takes the focus, which ends the editing and has many forms check their fields again.
    static bool refusing = false;
    // The flag is shared by all fields: while one message is open, a further refusal fails
    // silently instead of stacking a second box.
    if (refusing)
        return false;

    // The form may go away while the message is open; the guarded pointer is then null and the
    // field is left alone.
    const QPointer<QLineEdit> field = edit;
    refusing = true;
    showError(parent, message);
    refusing = false;
    if (field) {
        field->selectAll();
        field->setFocus();
    }
    return false;
}

bool checkRange(QWidget* parent, QLineEdit* edit, double* value, double minimum, double maximum, const QString& name,
                OutOfRange policy)
{
    return checkField(parent, edit, value, true, numberLimits(minimum, maximum, name), name, policy);
}

bool checkDimensionRange(QWidget* parent, QLineEdit* edit, double* millimetres, bool metric,
                         const DimensionRange& range, const QString& name, OutOfRange policy, const QString& unit)
{
    return checkField(parent, edit, millimetres, metric, lengthLimits(range, metric, name, unit), name, policy);
}

bool checkValueRange(QWidget* parent, QLineEdit* edit, double value, double minimum, double maximum,
                     const QString& name)
{
    const Limits limits = numberLimits(minimum, maximum, name);
    // The value comes from the caller and the field's text is not read; the field only takes the
    // selection and focus after a refusal.
    return limits.contains(value) || refuseField(parent, edit, limits.message);
}

bool checkDimensionValue(QWidget* parent, QLineEdit* edit, double millimetres, bool metric, const DimensionRange& range,
                         const QString& name, const QString& unit)
{
    const Limits limits = lengthLimits(range, metric, name, unit);
    // The value is in millimetres even when `metric` is false, which only selects the inch limits
    // and the units of the message.
    return limits.contains(millimetres) || refuseField(parent, edit, limits.message);
}

bool checkVisibleRange(QWidget* parent, QLineEdit* edit, double* value, double minimum, double maximum,
                       const QString& name)
{
    // A hidden field passes without being read and leaves *value untouched, so the caller must
    // have set it beforehand.
    return isHiddenField(edit) || checkRange(parent, edit, value, minimum, maximum, name);
}

bool checkVisibleDimensionRange(QWidget* parent, QLineEdit* edit, double* millimetres, bool metric,
                                const DimensionRange& range, const QString& name)
{
    return isHiddenField(edit) || checkDimensionRange(parent, edit, millimetres, metric, range, name);
}

bool checkIntegerRange(QLineEdit* edit, int minimum, int maximum, const QString& name, int* value)
{
    // The result is ignored because toInt() decides below; the call is made to turn an expression
    // such as "2*3" into "6". A blank field, which evaluateField() accepts, is refused here.
    evaluateField(edit);
    bool isWhole = false;
    const int read = edit->text().toInt(&isWhole);
    if (!isWhole)
        return refuseAsNoNumber(edit->window(), edit, name);
    if (read < minimum || read > maximum) {
        return refuseField(edit->window(), edit,
                           QObject::tr("'%1' must be between %2 and %3")
                               .arg(name, QString::number(minimum), QString::number(maximum)));
    }
    *value = read;
    return true;
}

bool checkLineEditRange(QLineEdit* edit, double minMM, double maxMM, bool metric, const QString& name,
                        double* millimetres)
{
    // The filter stays on the field as its child, so later checks find it and add no second one. A
    // filter that is already there keeps its own context and units.
    if (!edit->findChild<ExpressionEventFilter*>())
        installExpressionFilter(edit, nullptr, metric);
    const QString unit = metric ? unitName(true) : QObject::tr("inches");
    // These limits are given in millimetres alone, so in inches they are seldom round: 1 mm reads
    // as 0.0394.
    const Limits limits = lengthLimits(minMM, maxMM, metric, name, unit, ConvertedLimitDecimals);
    return checkField(edit->window(), edit, millimetres, metric, limits, name, OutOfRange::Refuse);
}

bool checkParameterRange(QWidget* parent, QLineEdit* edit, const ExpressionContextConstPtr& context,
                         Parameter* parameter, const DimensionRange& range, const QString& name)
{
    // Works on a local parameter, so that *parameter keeps its old content when the evaluation or
    // the range test fails.
    Parameter read;
    read.fromEditString(context, edit->text().toStdString());
    std::string error;
    if (!read.evaluate(context, error))
        return refuseField(parent, edit, QObject::tr("Error in '%1', %2").arg(name, QString::fromStdString(error)));

    // The units come from the context here, not from an argument. They select the limits, against
    // which the value is compared in millimetres.
    const Limits limits = lengthLimits(range, context->metric, name);
    if (!limits.contains(read.value))
        return refuseField(parent, edit, limits.message);
    *parameter = read;
    return true;
}

bool checkDepthRange(QWidget* parent, QLineEdit* edit, const ExpressionContextConstPtr& context, Parameter* parameter,
                     double minMM, double maxMM, const QString& name)
{
    // Derives round inch limits from the metric ones: the minimum is cut to hundredths, the
    // maximum raised to a whole inch and at least 1. So 1 mm and 100 mm give 0.03 and 4 inches,
    // and a maximum of 10 mm gives 1 inch. The rounding works on magnitudes, and copysign() puts
    // the signs back.
    const double minInch = std::floor(toDisplayUnits(std::abs(minMM), false) * 100.0) / 100.0;
    const double maxInch = std::max(1.0, std::ceil(toDisplayUnits(std::abs(maxMM), false)));
    return checkParameterRange(parent, edit, context, parameter,
                               {minMM, maxMM, std::copysign(minInch, minMM), std::copysign(maxInch, maxMM)}, name);
}
