/*
 * Builds a description of one tool as a single HTML string: a title, the tool number and a table
 * of geometry, 2D and 3D cutting values. The library's own texts go through titleLine, which
 * escapes them; the table rows hold only fixed captions and formatted numbers.
 */
#include "commands/library/ToolInformation.h"

#include "forms/FieldValues.h"
#include "libraries/ToolCsv.h"
#include "toolpaths/vlTool.h"

namespace {

/// A library may come from anyone: its texts are escaped, and only the store is linked to.
QString titleLine(const vlTool& tool)
{
    QStringList names{tool.vendor(), tool.model()};
    // With an empty model the title is just the vendor, without a trailing comma.
    names.removeAll(QString());
    const QString title = QString("<center><b>%1</b></center>").arg(names.join(", ").toHtmlEscaped());
    if (!isToolStoreUrl(tool.url()))
        return title;
    // Both values go in with one arg() call: with two, a %2 inside the address, as in %2F, would
    // be taken for the place of the title.
    return QString("<a href=\"%1\">%2</a>").arg(tool.url().toHtmlEscaped(), title);
}

QString section(const QString& title)
{
    return QString("<tr></tr><tr><td><b>%1</b></td><td></td></tr>").arg(title);
}

// The value goes in unescaped, so a text from a library must not be passed here as it is.
QString row(const QString& caption, const QString& value)
{
    return QString("<tr><td><b1>%1:</b></td><td>%2</td></tr>").arg(caption, value);
}

} // namespace

QString toolInformationHtml(const vlTool& tool)
{
    const bool metric = tool.displayMM();
    const auto length = [&](double value) { return formatDimension(value, metric, 3) + ' ' + unitName(metric); };
    const auto rate = [&](double value) { return formatDimension(value, metric, 1) + ' ' + unitName(metric) + "/min"; };

    QString html = titleLine(tool);
    html += QString("<center>#%1</center><br/>").arg(tool.number());
    html += "<table><tr><td colspan=2><b><center>Geometry</center></b></td></tr>";
    html += row("Diameter", length(tool.diameter()));
    html += row("Flute Length", length(tool.length()));
    // The tool stores half the angle: 45 gives 90.
    html += row("Included Angle", formatNumber(2.0 * tool.angle(), 1) + ' ');
    html += row("Num Flutes", QString::number(tool.flutes()) + ' ');

    html += section("2D Cutting Parameters");
    html += row("Feed Rate", rate(tool.slotFeedrate()));
    html += row("Cut Depth", length(tool.slotDepth()));
    html += row("RPM", QString::number(tool.slotRpm()));

    html += section("3D Cutting Parameters");
    html += row("Feed Rate", rate(tool.surfacingFeedrate()));
    html += row("Stepover", formatNumber(tool.surfacingStepover(), 1) + " %");
    html += row("RPM", QString::number(tool.surfacingRpm()));
    html += row("Finish Allowance", length(tool.finishAllowance()));
    return html + "</table>";
}
