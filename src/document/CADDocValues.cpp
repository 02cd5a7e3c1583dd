// The document's job values, expression variables, notes and tiling.

#include "document/CADDoc.h"

#include "document/DocumentSettings.h"
#include "foundation/Dimension.h"
#include "foundation/ExpressionContext.h"
#include "geometry/Bounds.h"
#include "geometry/Bounds2d.h"
#include "relief/vlArtDoc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// In millimetres, the unit in which updateExpressionVariables() reads the stock's sizes.
constexpr double MinimumStockSide = 25.0;
constexpr double MinimumThickness = 0.1;
constexpr double MinimumGridSpacing = 0.1;
/// Stored expressions were evaluated with this value, so it is not std::numbers::pi.
constexpr double ExpressionPi = 3.14159;

} // namespace

void CADDoc::setDocumentValues(const DocumentValues& values, int resolutionPreset)
{
    // Everything is stored before setDocumentSize() runs, because the expression variables it
    // publishes also depend on the thickness and the display unit.
    m_values = values;
    m_values.grid_spacing = std::max(MinimumGridSpacing, m_values.grid_spacing);
    setDocumentSize(m_values.width, m_values.height, resolutionPreset);
    emit displayUnitsChanged();
    emit programZeroChanged(m_values.zero_x, m_values.zero_y);
    emit gridChanged(m_values.grid_spacing, m_values.grid_enabled);
}

void CADDoc::setDocumentSize(double width, double height, int resolutionPreset)
{
    // With the constant as first argument, std::max returns 25 for NaN too, since the comparison
    // is then false. A width of 10 also becomes 25, while 300 stays.
    m_values.width = std::max(MinimumStockSide, width);
    m_values.height = std::max(MinimumStockSide, height);
    // The number of tiles depends on the height, so a new size returns to the first tile and turns
    // tiling off. The tile height, overlap and margin are kept.
    m_tiling.tile_current_index = 0;
    m_tiling.tiling_enabled = false;
    updateExpressionVariables();

    m_artDoc->initializeDocument(m_values.width, m_values.height, static_cast<art::DocResolution>(resolutionPreset));
    m_artDoc->rebuildCompositeModel();

    emit documentSizeChanged(m_values.width, m_values.height);
    emit tileSettingsChanged();
    markNeedsSave();
}

void CADDoc::setThickness(double thickness)
{
    m_values.thickness = std::max(MinimumThickness, thickness);
    updateExpressionVariables();
}

// Gives the stock's corners as seen from the program zero, with zero_z counted from the top face.
// For a 100 x 50 x 20 stock with zero at x = 10, y = 0 and zero_z = 0, the corners are (-10, 0,
// -20) and (90, 50, 0).
kr::Bounds CADDoc::stockBounds() const
{
    const Point zero(m_values.zero_x, m_values.zero_y, m_values.zero_z + thickness());
    return {Point(0.0, 0.0, 0.0) - zero, Point(width(), height(), thickness()) - zero};
}

void CADDoc::setMaterial(const QString& material)
{
    // Choosing the same material again does not mark the document as edited.
    if (material == m_values.material)
        return;
    m_values.material = material;
    markNeedsSave();
}

void CADDoc::setMachine(const QString& machine)
{
    if (machine == m_values.machine)
        return;
    m_values.machine = machine;
    markNeedsSave();
}

void CADDoc::setRetract(double height)
{
    m_values.retract = height;
    markNeedsSave();
}

void CADDoc::setProgramZero(double x, double y)
{
    m_values.zero_x = x;
    m_values.zero_y = y;
    emit programZeroChanged(x, y);
    markNeedsSave();
}

void CADDoc::setZeroZ(double z)
{
    m_values.zero_z = z;
    markNeedsSave();
}

void CADDoc::setTabDimensions(double width, double height)
{
    m_values.tab_width = width;
    m_values.tab_height = height;
}

void CADDoc::setDisplayMM(bool millimetres)
{
    // The unit must change first: displayScale() depends on it, and setGridSpacing() uses it to
    // decide under which unit the spacing is remembered.
    m_values.display_mm = millimetres;
    updateExpressionVariables();
    emit displayUnitsChanged();

    // The grid takes the spacing last used with the new unit instead of converting the present
    // one. setGridSpacing() also emits gridChanged and marks the document.
    const LastUsedValues last = m_settings->lastUsedValues();
    setGridSpacing(millimetres ? last.gridSpacingMM : last.gridSpacingInch);
}

// Factor from millimetres to the display unit: 50.8 mm shows as 50.8 in metric and as 2 in inches.
double CADDoc::displayScale() const
{
    return displayMM() ? 1.0 : 1.0 / kr::MillimetresPerInch;
}

QString CADDoc::displayUnitName() const
{
    return displayMM() ? QStringLiteral("mm") : QStringLiteral("in");
}

void CADDoc::setGridSpacing(double spacing)
{
    // The raised value is also what the settings remember, so a spacing below the minimum is not
    // offered again later.
    m_values.grid_spacing = std::max(MinimumGridSpacing, spacing);
    if (displayMM())
        m_settings->setGridSpacingMM(m_values.grid_spacing);
    else
        m_settings->setGridSpacingInch(m_values.grid_spacing);
    emit gridChanged(m_values.grid_spacing, m_values.grid_enabled);
    markNeedsSave();
}

void CADDoc::setGridEnabled(bool enabled)
{
    m_values.grid_enabled = enabled;
    emit gridChanged(m_values.grid_spacing, enabled);
    markNeedsSave();
}

void CADDoc::updateExpressionVariables()
{
    ExpressionVariables& variables = m_expressionContext->variables;
    // Publishes each length under three names: the plain one in the display unit, and two with a
    // fixed unit. A thickness of 50.8 mm shown in inches gives t = 2, tin = 2 and tmm = 50.8.
    const auto publishLength = [&](const std::string& name, const std::string& description, double millimetres) {
        variables.setVariable(name, description, displayScale() * millimetres);
        variables.setVariable(name + "in", description + " in In", millimetres / kr::MillimetresPerInch);
        variables.setVariable(name + "mm", description + " in MM", millimetres);
    };

    m_expressionContext->metric = displayMM();
    publishLength("t", "Thickness", thickness());
    publishLength("w", "Width", width());
    publishLength("h", "Height", height());
    variables.setVariable("p", "Pi", ExpressionPi);
    emit expressionContextChagned(m_expressionContext);
}

void CADDoc::setNotes(const DocumentNotes& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    markNeedsSave();
}

void CADDoc::setTileSettings(const TileSettings& tiling)
{
    m_tiling = tiling;
    // tileCount() reads m_tiling, so the new settings must be assigned before the index is
    // clamped. The count is at least 1, which keeps the upper limit at 0 or more, as std::clamp
    // requires.
    m_tiling.tile_current_index = std::clamp(m_tiling.tile_current_index, 0, tileCount() - 1);
    m_tiling.tile_margin_x = std::max(0.0, m_tiling.tile_margin_x);
    markNeedsSave();
    emit tileSettingsChanged();
}

// A last, partly filled tile counts as a whole one: a height of 250 with tiles of 100 gives 3, so
// the valid indexes are 0 to 2. Without tiling, or with a tile height that is zero, negative or
// NaN, the stock is one tile.
int CADDoc::tileCount() const
{
    if (!m_tiling.tiling_enabled || !(m_tiling.tile_height > 0.0))
        return 1;
    // A file can hold any tile height, and the count must still be a positive int.
    const double count = std::max(1.0, std::ceil(height() / m_tiling.tile_height));
    // The limit is applied while the value is still a double, because converting one beyond the
    // range of int is undefined behaviour.
    return static_cast<int>(std::min<double>(count, std::numeric_limits<int>::max()));
}

// The strip of the current tile, widened by the margin in x and the overlap in y. With index 1,
// tile height 100, overlap 5, margin 10 and width 300, it spans x from -10 to 310 and y from 95 to
// 205. It is not clipped to the stock, and without tiling a default Bounds2d is returned.
Bounds2d CADDoc::currentTileBounds() const
{
    if (!m_tiling.tiling_enabled)
        return {};
    const double bottom = m_tiling.tile_current_index * m_tiling.tile_height;
    const double top = (m_tiling.tile_current_index + 1) * m_tiling.tile_height;
    return {Point2d(-m_tiling.tile_margin_x, bottom - m_tiling.tile_overlap_y),
            Point2d(width() + m_tiling.tile_margin_x, top + m_tiling.tile_overlap_y)};
}
