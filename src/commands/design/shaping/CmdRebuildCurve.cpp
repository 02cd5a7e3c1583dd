/*
 * Refits the geometry of each selected element within a fixed tolerance and logs how far the fit
 * strays from the original. The replacements are collected first and then pushed together, so the
 * whole selection is one undo step.
 */
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "editing/CurveRefit.h"
#include "foundation/Log.h"

#include <fmt/format.h>

namespace {

constexpr double FitTolerance = 0.05;

/// Replaces the outline of every selected path by a few fitted curves.
class CmdRebuildCurve final : public CadCommandEx {
public:
    CmdRebuildCurve() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"RebuildCurve"}; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selected."));

        std::vector<GeometryChange> changes;
        for (const DocElementExPtr& element : doc->selectedElements()) {
            const ElementGeometryPtr original = element->geometry();
            // A null result means there is no replacement for this element; it is left out of the
            // changes and keeps its geometry.
            if (const ElementGeometryPtr fitted = refitPathGeometry(original, FitTolerance)) {
                kr::LogInfo(fmt::format("CmdRebuildCurve- Error after fit is {}", curveFitError(original, fitted)));
                // The original is stored next to the fitted geometry so that the action holds both
                // sides of the replacement.
                changes.push_back({element, original, fitted});
            }
        }
        doc->pushUndo(createReplaceGeometryAction(std::move(changes)));
        return Result::done();
    }
};

const RegisterCommand<CmdRebuildCurve> registration;

} // namespace
