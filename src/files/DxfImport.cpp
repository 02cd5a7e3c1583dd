/*
 * Turns a DXF drawing's tree of groups and shapes into elements sorted by layer, then into a
 * single undoable step. convertDxf() has Conversion walk the tree, multiplying transforms and
 * collecting group ids on the way down, and fills a DxfImport with elements in millimetres and
 * with warnings or an error. importDxfAction() applies the user's options to those elements and
 * returns the action, leaving the document itself unchanged. It relies on convertDxf() having
 * applied the drawing's unit scale, which it divides out when another unit is chosen.
 */
#include "files/DxfImport.h"

#include "cad2d/QtPoints.h"
#include "cad2d/Uuid.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "elements/CoordinateRange.h"
#include "files/DocLoaders.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr double NegligibleScale = 1e-6;

// A MoveTo after the first node draws a line, so a subpath stays one connected outline; a leading
// LineTo likewise only sets the start.
void appendNode(path& outline, const DxfPathNode& node)
{
    constexpr double quadraticToCubic = 2.0 / 3.0;
    switch (node.kind) {
    case DxfPathNode::Kind::MoveTo:
    case DxfPathNode::Kind::LineTo:
        return outline.isEmpty() ? outline.moveTo(node.end) : outline.lineTo(node.end);
    case DxfPathNode::Kind::CubicTo:
        return outline.cubicTo(node.end, node.control1, node.control2);
    case DxfPathNode::Kind::QuadTo: {
        // A quadratic curve equals a cubic whose controls lie two thirds of the way from each end
        // to the quadratic control: start (0, 0), control (3, 3) and end (6, 0) give (2, 2) and
        // (4, 2).
        const Point2d start = outline.endPoint();
        return outline.cubicTo(node.end, start + (node.control1 - start) * quadraticToCubic,
                               node.end + (node.control1 - node.end) * quadraticToCubic);
    }
    case DxfPathNode::Kind::ArcTo:
        return outline.ellipticalArcTo(node.end, node.arc.radiusX, node.arc.radiusY, node.arc.rotation,
                                       node.arc.largeArc, node.arc.sweep);
    case DxfPathNode::Kind::Close:
        return outline.close();
    }
}

path toPath(const DxfSubpath& subpath, const QTransform& toDesign)
{
    path outline;
    for (const DxfPathNode& node : subpath.nodes)
        appendNode(outline, node);
    // The transform acts on the finished outline because the nodes, with their arc radii and
    // rotation, are given in the shape's own coordinates.
    if (!toDesign.isIdentity())
        outline.transform(toDesign);
    if (subpath.closed)
        outline.close();
    return outline;
}

/// `layer` is that of the first shape met.
bool liesOnOneLayer(const DxfGroup& group, const QString*& layer)
{
    // `layer` carries the name through the recursion and must start as null. The walk stops at the
    // first shape on another layer, and a group without shapes passes.
    return std::ranges::all_of(group.children, [&](const DxfNode& child) {
        const auto* shape = std::get_if<DxfShape>(&child);
        if (!shape)
            return liesOnOneLayer(std::get<DxfGroup>(child), layer);
        layer = layer ? layer : &shape->layer;
        return shape->layer == *layer;
    });
}

/// Walks a drawing's tree and fills an import with its shapes.
class Conversion {
public:
    explicit Conversion(DxfImport& result) : m_result(result) {}

    // QTransform applies the left factor first, so a point passes through its own group before the
    // enclosing ones and the unit scale: under a scale of 25.4, a group shifted by 10 takes x = 1
    // to 11 and then to 279.4.
    void convertChildren(const DxfGroup& parent, const QTransform& toDesign, const QList<QString>& groupIds)
    {
        for (const DxfNode& child : parent.children) {
            if (const auto* group = std::get_if<DxfGroup>(&child))
                convertChildren(*group, group->transform * toDesign, idsWithin(*group, groupIds));
            else
                convertShape(std::get<DxfShape>(child), toDesign, groupIds);
        }
    }

    std::size_t outOfRangeCount() const { return m_outOfRangeCount; }

private:
    /// Elements list their groups from the innermost outwards.
    QList<QString> idsWithin(const DxfGroup& group, QList<QString> enclosingIds)
    {
        // The ids are a copy, so sibling groups do not see each other's. A group that spans layers
        // gets no id, and neither do the groups around it, which contain the same shapes; groups
        // inside it that lie on one layer still get theirs.
        if (const QString* layer = nullptr; liesOnOneLayer(group, layer))
            enclosingIds.prepend(newUuidString());
        else
            m_result.groupsSpanLayers = true;
        return enclosingIds;
    }

    void convertShape(const DxfShape& shape, const QTransform& toDesign, const QList<QString>& groupIds)
    {
        // Each subpath becomes an element of its own, and is counted on its own when out of range.
        // An outline of fewer than two nodes is dropped without being counted.
        for (const DxfSubpath& subpath : shape.subpaths) {
            const path outline = toPath(subpath, toDesign);
            if (!isWithinCoordinateRange(outline))
                ++m_outOfRangeCount;
            else if (outline.size() >= 2)
                addElement(outline, shape.layer, groupIds);
        }
    }

    void addElement(const path& outline, const QString& layerName, const QList<QString>& groupIds)
    {
        const DocElementExPtr element = DocLoaders::elementFromPath(outline);
        element->setGroups(groupIds);
        importLayer(layerName).elements.append(element);

        const QRectF box = element->geometry()->boundingRect();
        m_result.bounds.Include(toPoint2d(box.topLeft())).Include(toPoint2d(box.bottomRight()));
        m_result.fileHasGroups |= !groupIds.isEmpty();
        m_result.openVectorCount += element->geometry()->isOpen() ? 1 : 0;
    }

    // A layer is made when its first element arrives, so an empty `layers` means that nothing was
    // converted. The reference holds only until the next layer is made, since push_back() may move
    // the entries; the hash stores indexes, which stay right.
    ImportLayer& importLayer(const QString& name)
    {
        if (!m_layerIndexes.contains(name)) {
            m_layerIndexes.insert(name, m_result.layers.size());
            m_result.layers.push_back({name, {}});
        }
        return m_result.layers[m_layerIndexes.value(name)];
    }

    DxfImport& m_result;
    QHash<QString, std::size_t> m_layerIndexes;
    std::size_t m_outOfRangeCount = 0;
};

/// Finds a document's layers by name, and makes those that it lacks.
class LayersByName {
public:
    // Walking backwards inserts the lowest index last, and QHash::insert() overwrites the earlier
    // entry.
    explicit LayersByName(std::vector<Layer> layers) : m_layers(std::move(layers))
    {
        // Of two layers with one name, the first wins.
        for (std::size_t i = m_layers.size(); i-- > 0;)
            m_indexes.insert(m_layers[i].name, i);
    }

    // New layers go to the end, so known indexes stay right, and asking twice for a name yields
    // the same layer. The index is taken before the list grows.
    Layer findOrMake(const QString& name)
    {
        if (!m_indexes.contains(name)) {
            m_indexes.insert(name, m_layers.size());
            m_layers.emplace_back().name = name;
        }
        return m_layers[m_indexes.value(name)];
    }

    const std::vector<Layer>& all() const { return m_layers; }

private:
    std::vector<Layer> m_layers;
    QHash<QString, std::size_t> m_indexes;
};

// The elements are already in millimetres by the drawing's scale, so that scale is divided out:
// from 25.4, a chosen factor of 1 gives about 0.039. A scale close to zero cannot be divided out,
// and the size then stays as it is.
double rescaleFactor(const DxfImport& import, const DxfImportOptions& options)
{
    const bool canRescale = options.unitFactor && std::abs(import.unitScale) > NegligibleScale;
    return canRescale ? *options.unitFactor / import.unitScale : 1.0;
}

/// A limit that kept shapes out gives the reason, rather than the reader's first message or none.
QString whyNothingIsLeft(const DxfDrawing& drawing, const QString& skipped)
{
    if (!drawing.limitMet.isEmpty())
        return drawing.limitMet;
    if (!skipped.isEmpty())
        return skipped;
    // The reader's first message explains an empty tree; a tree whose shapes gave no usable
    // outline gets the general text.
    return drawing.root.children.empty() ? drawing.messages.value(0, NoDxfGeometry) : NoDxfGeometry;
}

} // namespace

DxfImport convertDxf(const DxfDrawing& drawing)
{
    DxfImport result;
    result.unitScale = drawing.unitScale;
    result.unitsDetected = drawing.unitsDetected;

    Conversion conversion(result);
    // Starting from the unit scale puts every outline in millimetres before its range is checked.
    // The root gets no group id, as only its children are walked. The count of skipped outlines is
    // complete only after this call.
    conversion.convertChildren(drawing.root, QTransform::fromScale(drawing.unitScale, drawing.unitScale), {});
    const std::size_t skippedCount = drawing.unreadableShapes + conversion.outOfRangeCount();
    const QString skipped =
        QStringLiteral("Shapes skipped because their coordinates are out of range: %1").arg(skippedCount);

    QStringList warnings = drawing.messages;
    if (skippedCount > 0)
        warnings.append(skipped);
    // The empty string sets the message apart by a blank line; trimmed() takes it away again when
    // no other warning comes first.
    if (result.groupsSpanLayers)
        warnings << QString() << "Groups spanning multiple layers were removed.";
    result.warnings = warnings.join('\n').trimmed();

    if (result.layers.empty())
        result.error = whyNothingIsLeft(drawing, skippedCount > 0 ? skipped : QString());
    return result;
}

UndoActionPtr importDxfAction(const CADDoc* document, const DxfImport& import, const DxfImportOptions& options)
{
    const double scale = rescaleFactor(import, options);
    const bool keepsLayers = options.layerMode == DxfImportOptions::LayerMode::LayersFromFile;
    const std::vector<Layer> oldLayers = document->layers();
    LayersByName layers(oldLayers);

    ElementList elements;
    for (const auto& [name, members] : import.layers) {
        // Shapes without a layer name go to the active layer even when the file's layers are kept.
        const Layer layer = keepsLayers && !name.isEmpty() ? layers.findOrMake(name) : document->activeLayer();
        for (const DocElementExPtr& element : members) {
            if (std::abs(scale - 1.0) > NegligibleScale)
                element->setGeometry(element->geometry()->scaled(scale, scale, QPointF()));
            if (!options.preserveGroups)
                element->setGroups({});
            element->setLayer(layer);
        }
        elements.append(members);
    }
    if (elements.isEmpty())
        return nullptr;

    QList<UndoActionPtr> parts;
    // findOrMake() only appends, so a longer list means new layers. They come before the elements
    // that refer to them, and each direction sets the whole list as it stood when this action was
    // made.
    if (layers.all().size() > oldLayers.size()) {
        parts.append(CreateUndoRedo(
            "Create Imported Layers", [newLayers = layers.all()](CADDoc* doc) { doc->setLayers(newLayers); },
            [oldLayers](CADDoc* doc) { doc->setLayers(oldLayers); }));
    }
    parts.append(DocActions::addElements(document, elements, SelectionChange::SelectAdded));
    return CreateUndo("Import DXF", parts);
}
