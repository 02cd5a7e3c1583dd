/*
 * Turns an expression typed in a line edit into the text of its value. The "=" key, caught by the
 * event filter, and evaluateField() both lead to evaluate(), which has valueText() compute the
 * text by mode and then writes it. Being a child of its field, the filter is deleted with it and
 * can be found again by findChild().
 */
#include "forms/ExpressionEventFilter.h"

#include "document/CADDoc.h"
#include "forms/FieldValues.h"
#include "foundation/Str.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <cmath>

namespace {

bool holdsPlainNumber(const QLineEdit* edit)
{
    const std::string text = commasToPoints(edit->text().trimmed().toStdString());
    return text.empty() || (ExpressionContext::isRegularNumber(text) && std::isfinite(kr::ParseNumber(text)));
}

} // namespace

// A null context is replaced by an empty one, so valueText() can use m_context without a check.
ExpressionEventFilter::ExpressionEventFilter(QLineEdit* edit, ExpressionContextConstPtr context, Mode mode, bool metric)
    : QObject(edit), m_edit(edit), m_context(context ? std::move(context) : std::make_shared<ExpressionContext>()),
      m_mode(mode), m_metric(metric)
{
    edit->installEventFilter(this);
}

bool ExpressionEventFilter::evaluate()
{
    std::string error;
    const std::optional<QString> text = valueText(error);
    if (!text) {
        QToolTip::showText(m_edit->mapToGlobal(m_edit->rect().bottomLeft()), QString::fromStdString(error), m_edit);
        return false;
    }
    // Removes the reason that an earlier failure may have left on screen.
    QToolTip::hideText();
    writeText(m_edit, *text);
    return true;
}

bool ExpressionEventFilter::eventFilter(QObject*, QEvent* event)
{
    // An "=" is swallowed even when the evaluation fails, so the character never gets into the
    // text by key. All other events pass through.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Equal)
        return false;

    // Replacing the selection counts as the user's edit, so that the field still reports the end of editing.
    if (evaluate()) {
        const QString value = m_edit->text();
        m_edit->selectAll();
        m_edit->insert(value);
        emit evaluatedByKey();
    }
    return true;
}

std::optional<QString> ExpressionEventFilter::valueText(std::string& error) const
{
    const std::string text = m_edit->text().toStdString();
    if (m_mode == Mode::Length) {
        double millimetres = 0.0;
        // The units are set on a clone, not on the context held here. m_metric is read at each
        // evaluation, so setUnitsMM() takes effect with the next one.
        if (!m_context->cloneWithUnits(m_metric)->evaluate(text, millimetres, error))
            return std::nullopt;
        return formatDimension(millimetres, m_metric);
    }

    bool ok = false;
    const double value = m_context->evaluateNoUnits(text, ok, error);
    if (!ok)
        return std::nullopt;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return m_mode == Mode::Integer ? formatNumber(std::round(value), 0) : formatNumber(value);
}

ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, ExpressionContextConstPtr context, bool metric)
{
    return new ExpressionEventFilter(edit, std::move(context), ExpressionEventFilter::Mode::Length, metric);
}

ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, ExpressionContextConstPtr context)
{
    return new ExpressionEventFilter(edit, std::move(context), ExpressionEventFilter::Mode::Number);
}

ExpressionEventFilter* installExpressionFilter(QLineEdit* edit, const CADDoc* doc, ExpressionEventFilter::Mode mode)
{
    // The units are those at the time of installation; after a change the filter needs
    // setUnitsMM().
    return new ExpressionEventFilter(edit, doc->expressionContext(), mode, doc->displayMM());
}

bool evaluateField(QLineEdit* edit)
{
    // Plain text returns before the filter can rewrite it. Anything else needs a filter, and fails
    // without one.
    if (holdsPlainNumber(edit))
        return true;
    auto* filter = edit->findChild<ExpressionEventFilter*>();
    return filter && filter->evaluate();
}
