/*
 * Copies are described by placements, which become geometry functions for the document or
 * transforms for the preview. An array is first laid out as a plan whose placement function works
 * out each copy on demand. The same plan then serves the feasibility check, the preview and the
 * final action, so all of them agree on the positions. Duplicating skips the plan and applies a
 * single offset.
 */
#include "editing/Arrays.h"

#include "cad2d/QtPoints.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "editing/Grouping.h"
#include "elements/Transforms.h"

#include <algorithm>

namespace {

constexpr qsizetype MostNewVectors = 250'000;
constexpr qsizetype MostNewNodes = 10'000'000;
constexpr qsizetype MostPreviewNodes = 200'000;
constexpr qsizetype MostPreviewCopies = 20'000;

DocActions::LinkToolpaths linking(bool link)
{
    return link ? DocActions::LinkToolpaths::Yes : DocActions::LinkToolpaths::No;
}

/// Unlike a general transform, these keep every kind of shape what it is.
GeometryFunction placing(const Placement& placement)
{
    // The placement is captured by value because the function outlives this call. Any nonzero
    // angle makes the offset irrelevant, so a placement must not set both.
    return [placement](const ElementGeometryPtr& geometry) {
        return placement.degrees != 0.0 ? geometry->rotated(placement.degrees, placement.center)
                                        : geometry->translated(placement.offset);
    };
}

QTransform transformOf(const Placement& placement)
{
    // The left factor is applied first. As a placement either turns or moves, the other factor has
    // no effect.
    return rotationTransform(placement.degrees, toPoint2d(placement.center)) *
           QTransform::fromTranslate(placement.offset.x(), placement.offset.y());
}

/// Control points count too.
qsizetype nodesInCopies(const ArrayPlan& plan)
{
    qsizetype nodes = 0;
    for (const DocElementExPtr& source : plan.sources)
        nodes += source->geometry()->painterPath().elementCount();
    return nodes * plan.copyCount;
}

QPainterPath previewOfOneCopy(const ArrayPlan& plan)
{
    QPainterPath outline;
    // The box encloses all sources together, so one copy then costs a single rectangle however
    // detailed the sources are.
    if (nodesInCopies(plan) > MostPreviewNodes) {
        outline.addRect(elementsBoundingRect(plan.sources));
    } else {
        for (const DocElementExPtr& source : plan.sources)
            outline.addPath(source->geometry()->painterPath());
    }
    return outline;
}

} // namespace

UndoActionPtr duplicateElements(const CADDoc* doc, const ElementList& elements, const QPointF& offset,
                                const DuplicateOptions& options)
{
    using DocActions::CopyGroups;
    ElementList copies;
    const UndoActionPtr add = DocActions::addTransformedCopies(doc, elements, linking(options.keepToolpathLinks),
                                                               options.keepGroups ? CopyGroups::Yes : CopyGroups::No,
                                                               copies, placing({.offset = offset}));
    if (!add)
        return nullptr;
    if (options.keepLayers) {
        // Relies on the copies being in the order of the elements, one for each.
        for (qsizetype i = 0; i < copies.size(); ++i)
            copies[i]->setLayer(elements[i]->layer());
    }
    return CreateUndo(add->name, add, DocActions::setSelection(doc->selectedElements(), copies));
}

ArrayPlan planCircularArray(const ElementList& sources, const CircularArraySettings& settings)
{
    // On a full circle the last item must not land on the first, so 5 items are 360 / 5 = 72
    // degrees apart. On an arc the last item sits at the full angle, so 5 items over 180 degrees
    // are 180 / 4 = 45 apart.
    const double step = settings.fullCircle ? 360.0 / settings.num : settings.angle / (settings.num - 1);
    const Point2d start = toPoint2d(elementsBoundingRect(sources).center());
    const auto placement = [=](qsizetype copy) {
        const double degrees = step * static_cast<double>(copy + 1);
        if (settings.rotateItems)
            return Placement{.degrees = degrees, .center = settings.center};
        // Without rotation, the centre of the sources' common bounding box travels round the
        // circle, and all sources take the same shift. They stay upright and keep their positions
        // relative to each other.
        return Placement{.offset = toQPointF(RotatePoint(start, toPoint2d(settings.center), degrees) - start)};
    };
    return {"Circular Array", "CircularArray", sources, settings.num - 1, placement, settings.output};
}

ArrayPlan planLinearArray(const ElementList& sources, const LinearArraySettings& settings)
{
    // Adding the item's size turns a clearance into a step: a width of 30 and a spacing of 5 give
    // a column step of 35 with gap, and 5 without.
    const QSizeF item = settings.gap ? elementsBoundingRect(sources).size() : QSizeF(0.0, 0.0);
    const QPointF columnStep(settings.spacingX + item.width(), settings.offsetY);
    const QPointF rowStep(settings.offsetX, settings.spacingY + item.height());
    const qsizetype columns = settings.numX;
    const auto placement = [=](qsizetype copy) {
        // Cell 0 holds the sources, and cells are counted along a row first. With 3 columns, copy
        // 3 is cell 4, which is column 1 of row 1.
        const qsizetype cell = copy + 1;
        return Placement{.offset = columnStep * static_cast<double>(cell % columns) +
                                   rowStep * static_cast<double>(cell / columns)};
    };
    return {"Linear Array", "LinearArray", sources, columns * settings.numY - 1, placement, settings.output};
}

bool isFeasible(const ArrayPlan& plan)
{
    return plan.copyCount * plan.sources.size() <= MostNewVectors && nodesInCopies(plan) <= MostNewNodes;
}

QPainterPath arrayPreview(const ArrayPlan& plan)
{
    const QPainterPath outline = previewOfOneCopy(plan);
    const qsizetype shown = std::min(plan.copyCount, MostPreviewCopies);
    QPainterPath preview;
    // The final round takes the plan's last copy, so the far end shows even when copies are left
    // out. Of 50,000 copies this draws 0 to 19,998 and then 49,999.
    for (qsizetype i = 1; i <= shown; ++i)
        preview.addPath(transformOf(plan.placement(i < shown ? i - 1 : plan.copyCount - 1)).map(outline));
    return preview;
}

UndoActionPtr createArrayAction(const CADDoc* doc, const ArrayPlan& plan)
{
    if (plan.sources.isEmpty() || plan.copyCount <= 0 || !isFeasible(plan))
        return nullptr;

    std::vector<GeometryFunction> transforms;
    for (qsizetype copy = 0; copy < plan.copyCount; ++copy)
        transforms.push_back(placing(plan.placement(copy)));

    // Starts with the sources, so that the selection and the group include them along with the
    // copies.
    ElementList all = plan.sources;
    QList<UndoActionPtr> steps{DocActions::addTransformedCopies(doc, plan.sources, linking(plan.output.linkToolpaths),
                                                                DocActions::CopyGroups::Yes, all, transforms)};
    steps.append(DocActions::setSelection(plan.sources, all));
    if (plan.output.groupOutput)
        steps.append(groupElements(all));

    UndoActionPtr action = CreateUndo(plan.name, steps);
    // UndoHistory::lastTag() reports this tag while the action is the latest entry.
    action->tag = plan.tag;
    return action;
}
