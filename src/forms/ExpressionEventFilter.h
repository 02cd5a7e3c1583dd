#pragma once

#include "foundation/ExpressionContext.h"

#include <QObject>

#include <optional>

class CADDoc;
class QLineEdit;

/// Lets a numeric field take expressions: on "=", and before its range is checked, the text becomes its value.
/// The filter is a child of its field.
class ExpressionEventFilter : public QObject {
    Q_OBJECT

public:
    enum class Mode { Length, Number, Integer };

    /// `metric` matters for lengths only. A null context has no variables.
    ExpressionEventFilter(QLineEdit* edit, ExpressionContextConstPtr context, Mode mode, bool metric = true);

    /// The units in which a length field is read and written.
    void setUnitsMM(bool metric) { m_metric = metric; }

    /// Replaces the text by its value. When it has none, the text stays and the reason is shown as a tooltip.
    bool evaluate();

signals:
    /// "=" was pressed and the field now shows the value.
    void evaluatedByKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QString> valueText(std::string& error) const;

    QLineEdit* m_edit;
    ExpressionContextConstPtr m_context;
    Mode m_mode;
    bool m_metric;
};

/// For a length in the given units.
ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, ExpressionContextConstPtr context, bool metric);
/// For a plain number.
ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, ExpressionContextConstPtr context);
/// With the document's variables and its present units.
ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, const CADDoc* doc,
                                               ExpressionEventFilter::Mode mode = ExpressionEventFilter::Mode::Length);

/// Evaluates an expression in the field, if it has a filter, and tells whether it then holds a plain, finite number.
/// A blank field counts as 0. A number stays as it was typed, with all its decimals.
bool evaluateField(QLineEdit* edit);
