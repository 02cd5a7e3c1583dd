/*
 * Moves what a form's edit fields say into numbers and Parameters, in the display units of the
 * document. The checked readers first let a helper check the text, and on failure return false
 * with the caller's value untouched. On success a plain number is replaced only when the field no
 * longer shows the text that the old value would be written as. Depths finish in anyDepth, which
 * works on the text itself.
 */
#include "commands/toolpath/controls/FieldReader.h"

#include "cad2d/Parameter.h"
#include "document/CADDoc.h"
#include "forms/ExpressionEventFilter.h"

#include <QLineEdit>

namespace {

// With 3 decimals a value of 3.14159 is written as 3.142, and while the field still says 3.142 the
// value stays 3.14159. `written` must be formatted with the decimals the field was filled with, or
// an untouched field counts as edited.
void takeIfEdited(const QLineEdit* edit, const QString& written, double& value, double read)
{
    if (edit->text() != written)
        value = read;
}

} // namespace

bool FieldReader::number(QLineEdit* edit, double& value, double minimum, double maximum, const QString& name,
                         int decimals) const
{
    double read = 0.0;
    if (!checkRange(edit->window(), edit, &read, minimum, maximum, name))
        return false;
    takeIfEdited(edit, formatNumber(value, decimals), value, read);
    return true;
}

bool FieldReader::length(QLineEdit* edit, double& millimetres, const DimensionRange& range, const QString& name) const
{
    double read = 0.0;
    if (!checkDimensionRange(edit->window(), edit, &read, m_doc->displayMM(), range, name))
        return false;
    takeIfEdited(edit, formatDimension(millimetres, m_doc->displayMM()), millimetres, read);
    return true;
}

bool FieldReader::measure(QLineEdit* edit, double& millimetres, double minMM, double maxMM, const QString& name,
                          int decimals) const
{
    double read = 0.0;
    if (!checkLineEditRange(edit, minMM, maxMM, m_doc->displayMM(), name, &read))
        return false;
    takeIfEdited(edit, formatDimension(millimetres, m_doc->displayMM(), decimals), millimetres, read);
    return true;
}

bool FieldReader::depth(QLineEdit* edit, Parameter& depth, const DimensionRange& range, const QString& name) const
{
    Parameter read;
    if (!checkParameterRange(edit->window(), edit, m_doc->expressionContext(), &read, range, name))
        return false;
    // `read` serves only the check. The depth is taken from the text, and only if that was
    // changed.
    anyDepth(edit, depth);
    return true;
}

bool FieldReader::depth(QLineEdit* edit, Parameter& depth, double minMM, double maxMM, const QString& name) const
{
    Parameter read;
    if (!checkDepthRange(edit->window(), edit, m_doc->expressionContext(), &read, minMM, maxMM, name))
        return false;
    anyDepth(edit, depth);
    return true;
}

void FieldReader::anyLength(QLineEdit* edit, double& millimetres, int decimals) const
{
    const bool metric = m_doc->displayMM();
    if (evaluateField(edit))
        takeIfEdited(edit, formatDimension(millimetres, metric, decimals), millimetres, readDimension(edit, metric));
}

void FieldReader::anyDepth(const QLineEdit* edit, Parameter& depth) const
{
    const std::string text = edit->text().toStdString();
    if (text != depth.toEditString(m_doc->displayMM()))
        depth.fromEditString(m_doc->expressionContext(), text);
    // Runs for unedited text too, since what an expression refers to may have changed since it was
    // last evaluated.
    depth.evaluate(m_doc->expressionContext());
}
