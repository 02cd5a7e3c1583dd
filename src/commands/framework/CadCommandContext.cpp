/*
 * Reads the text values of a command request as numbers and flags.
 */
#include "commands/framework/CadCommandContext.h"

#include <cmath>

double CadCommandContext::number(qsizetype index) const
{
    const double value = parameters.value(index).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

bool CadCommandContext::flag(const QString& argument) const
{
    const QString text = arguments.value(argument);
    return text == u"true" || text.toInt() != 0;
}
