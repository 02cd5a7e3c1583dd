/*
 * Runs a nest from selected vectors to an undo action. The constructor sorts the vectors into
 * items, hands them to the nester as parts and sets the sheet; prepare() comes next, then
 * search(), and action() and warning() read the placements. A part's id is its index in m_items,
 * which is how a placement finds its way back to the elements, so that list must not change after
 * construction.
 */
#include "editing/Nest.h"

#include "cad2d/BackgroundPool.h"
#include "cad2d/Uuid.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "editing/NestItems.h"
#include "elements/NewElements.h"
#include "foundation/Log.h"
#include "foundation/progress.h"

#include <QThreadPool>

#include <fmt/format.h>

namespace {

constexpr double OutlineTolerance = 0.1;
constexpr double SpacingsPerTolerance = 100.0;
constexpr int PopulationSize = 20;
constexpr int MutationPercent = 10;
constexpr int Iterations = 10;

micronest::NestOptions engineOptions(const NestSettings& settings)
{
    // The outline tolerance grows with the spacing but never falls below 0.1: a spacing of 6 gives
    // 0.06 and so 0.1, a spacing of 20 gives 0.2.
    return {.spacing = settings.spacing,
            .tolerance = std::max(settings.spacing / SpacingsPerTolerance, OutlineTolerance),
            .rotations = settings.rotations,
            .populationSize = PopulationSize,
            .mutationPercent = MutationPercent,
            .allowHoles = settings.allowHoles,
            .edgeCandidates = true,
            .seed = settings.seed};
}

micronest::NestPart enginePart(const NestItem& item, int id, double tolerance)
{
    // The part gets its own copy of the outline, so simplifying it leaves the item as it was.
    micronest::NestPart part{.outline = item.outline, .id = id};
    part.outline.Simplify(tolerance);
    for (const std::shared_ptr<NestData>& hole : item.holes)
        part.holes.emplace_back(hole->outline).Simplify(tolerance);
    return part;
}

ElementList elementsOf(const NestItem& item)
{
    // Holes and attached vectors go with the outer contour, so that they all receive the same
    // transform.
    ElementList elements{item.element};
    for (const auto* members : {&item.holes, &item.attached}) {
        for (const std::shared_ptr<NestData>& member : *members)
            elements.append(member->element);
    }
    return elements;
}

QTransform toTransform(const micronest::Matrix& m)
{
    // QTransform multiplies row vectors, while this matrix keeps its translation in the third
    // column, so the entries are passed transposed.
    return {m[0][0], m[1][0], m[0][1], m[1][1], m[0][2], m[1][2]};
}

} // namespace

NestJob::NestJob(const ElementList& elements, const NestSettings& settings, double stockWidth, double stockHeight)
    : m_settings(settings)
{
    buildNestItems(elements, m_items, OutlineTolerance, settings.innerAsHoles, kr::progress::Create());
    // Must come before the loop below, which adds up the box areas.
    computeBoxAreas(m_items, settings.rotations);

    const micronest::NestOptions options = engineOptions(settings);
    m_nester->setOptions(options);
    double neededArea = 0.0;
    for (int id = 0; id < std::ssize(m_items); ++id) {
        m_nester->addPart(enginePart(m_items[id], id, options.tolerance));
        neededArea += m_items[id].boxArea;
    }
    // On stock 600 wide and 400 high, parts that need an area of 300000 make the sheet 500 high;
    // with 200000 it stays at 400.
    const double height = std::max(neededArea / stockWidth, stockHeight);
    m_nester->setSheet({{0.0, 0.0}, {stockWidth, 0.0}, {stockWidth, height}, {0.0, height}});
}

NestJob::~NestJob()
{
    // Freeing the fit polygons of a large nest takes long enough to be seen.
    backgroundPool()->start([nester = m_nester.release()] { delete nester; });
}

bool NestJob::prepare(const std::shared_ptr<kr::progress>& progress)
{
    return m_nester->prepare(progress);
}

void NestJob::search(const std::shared_ptr<kr::progress>& progress)
{
    // Gives each iteration an equal share of the progress, which Child(i) then fills.
    progress->Split(Iterations);
    // A kill is noticed here between iterations; the running one has to watch its own child
    // progress.
    for (int i = 0; i < Iterations && !progress->Killed(); ++i) {
        m_nester->runIteration(progress->Child(i));
        const float percent = density() * 100.0F;
        kr::LogInfo(fmt::format("Iteration {}, {} sec, {}%, NFP usage {}%", i, m_nester->totalSeconds(), percent,
                                m_nester->nfpUsage() * 100.0));
        progress->SetMessage(
            tr("Nesting Iteration %1/%2, %3%").arg(i).arg(Iterations).arg(int(percent)).toStdWString());
    }
}

UndoActionPtr NestJob::action(const CADDoc* doc) const
{
    ElementList elements;
    std::vector<ElementGeometryPtr> geometries;
    for (const micronest::NestPart& part : m_nester->placements()) {
        if (!part.placed)
            continue;
        for (const DocElementExPtr& element : elementsOf(m_items[part.id])) {
            elements.append(element);
            // The placement was worked out from the outlines read at construction, so it fits only
            // while the elements still have that geometry.
            geometries.push_back(element->geometry()->transformed(toTransform(part.transform)));
        }
    }
    if (elements.isEmpty())
        return nullptr;
    return m_settings.createCopies ? addCopies(doc, elements, geometries)
                                   : DocActions::replaceGeometry(elements, geometries);
}

UndoActionPtr NestJob::addCopies(const CADDoc* doc, const ElementList& sources,
                                 const std::vector<ElementGeometryPtr>& geometries) const
{
    // One id is shared by all copies, which makes them a single group. Otherwise the empty list is
    // assigned, and the copies belong to no group.
    const QList<QString> groups = m_settings.groupResult ? QList{newUuidString()} : QList<QString>();
    ElementList copies;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const DocElementExPtr copy = newElement(sources[i]);
        copy->setGeometry(geometries[i]);
        copy->setGroups(groups);
        if (!m_settings.keepOriginalLayers)
            copy->setLayer(doc->activeLayer());
        copies.append(copy);
    }
    return DocActions::addElements(doc, copies, SelectionChange::SelectAdded);
}

QString NestJob::warning() const
{
    // Counts items, so a contour with three holes that found no place adds one. With 12 items and
    // 10 placed parts the result is 2.
    const auto leftOut =
        std::ssize(m_items) - std::ranges::count_if(m_nester->placements(), &micronest::NestPart::placed);
    return leftOut > 0 ? tr("%1 vectors could not be nested").arg(leftOut) : QString();
}
