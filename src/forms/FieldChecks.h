#pragma once

// Reading a field that must hold a number within limits. Each check first evaluates an expression in the field.
// When it fails it tells the user why, selects the field's text, gives it the focus and leaves the value alone.

#include "foundation/ExpressionContext.h"

#include <QString>

class Parameter;
class QLineEdit;
class QWidget;

/// The limits of a length: round figures for each display unit.
struct DimensionRange {
    double minMM;
    double maxMM;
    double minInch;
    double maxInch;
};

enum class OutOfRange {
    Refuse,
    Clamp, ///< silently take the nearer limit, and show it in the field
};

bool checkRange(QWidget* parent, QLineEdit* edit, double* value, double minimum, double maximum, const QString& name,
                OutOfRange policy = OutOfRange::Refuse);
/// `unit` is what the message names after the limits: "mm" or "in" when it is empty, or a rate's unit.
bool checkDimensionRange(QWidget* parent, QLineEdit* edit, double* millimetres, bool metric,
                         const DimensionRange& range, const QString& name, OutOfRange policy = OutOfRange::Refuse,
                         const QString& unit = {});

/// These two judge a number that the field shows rounded, rather than its text, and refuse it as the checks above do.
bool checkValueRange(QWidget* parent, QLineEdit* edit, double value, double minimum, double maximum,
                     const QString& name);
bool checkDimensionValue(QWidget* parent, QLineEdit* edit, double millimetres, bool metric, const DimensionRange& range,
                         const QString& name, const QString& unit = {});

/// These two pass a hidden field without reading it.
bool checkVisibleRange(QWidget* parent, QLineEdit* edit, double* value, double minimum, double maximum,
                       const QString& name);
bool checkVisibleDimensionRange(QWidget* parent, QLineEdit* edit, double* millimetres, bool metric,
                                const DimensionRange& range, const QString& name);

bool checkIntegerRange(QLineEdit* edit, int minimum, int maximum, const QString& name, int* value);
/// For a length or a rate whose limits are the same in both units.
bool checkLineEditRange(QLineEdit* edit, double minMM, double maxMM, bool metric, const QString& name,
                        double* millimetres);

/// For a stored length: an expression stays an expression. The units are the context's.
bool checkParameterRange(QWidget* parent, QLineEdit* edit, const ExpressionContextConstPtr& context,
                         Parameter* parameter, const DimensionRange& range, const QString& name);
/// The same, with inch limits rounded from the millimetre ones.
bool checkDepthRange(QWidget* parent, QLineEdit* edit, const ExpressionContextConstPtr& context, Parameter* parameter,
                     double minMM, double maxMM, const QString& name);

/// Shows `message` in an error box and sends the user back to the field. Always false.
bool refuseField(QWidget* parent, QLineEdit* edit, const QString& message);
