// The document's layers, and the copies of them that its elements carry.

#include "document/CADDoc.h"

#include "document/ElementStore.h"
#include "document/LayerStack.h"

#include <algorithm>

namespace {

/// False when there is no such layer.
template <typename Edit>
bool editLayer(CADDoc& doc, const QString& id, Edit edit)
{
    // The edit is applied to a copy of the layer list, and setLayers() then puts that copy in
    // place. That way even a change of name or colour refreshes the copies held by the elements
    // and emits the usual signals.
    if (!doc.hasLayer(id))
        return false;
    doc.setLayers(withLayerEdited(doc.layers(), id, edit));
    return true;
}

} // namespace

std::vector<Layer> CADDoc::layers() const
{
    return m_layers->layers();
}

bool CADDoc::hasLayer(const QString& id) const
{
    return m_layers->find(id) != nullptr;
}

Layer CADDoc::layer(const QString& id) const
{
    // An unknown id gives a default-constructed Layer; use hasLayer() to tell the two cases apart.
    const Layer* found = m_layers->find(id);
    return found ? *found : Layer();
}

Layer CADDoc::layerOrActive(const QString& id) const
{
    const Layer* found = m_layers->find(id);
    return found ? *found : activeLayer();
}

Layer CADDoc::activeLayer() const
{
    return layer(m_layers->activeId());
}

QString CADDoc::activeLayerId() const
{
    return m_layers->activeId();
}

int CADDoc::visibleUnlockedLayerCount() const
{
    return static_cast<int>(std::ranges::count_if(m_layers->layers(), isEditable));
}

void CADDoc::setActiveLayer(const QString& id)
{
    if (const Layer* found = m_layers->find(id)) {
        // Has to be read before activate(), because found points into the stack and would
        // afterwards show the layer's new state.
        const bool flagsChange = !isEditable(*found);
        m_layers->activate(id);
        if (flagsChange)
            refreshLayerCopies();
    } else {
        // An unknown id falls back to the first layer instead of leaving the choice unchanged.
        m_layers->activateFirst();
        markNeedsSave();
    }
    emit layersChanged();
}

void CADDoc::setLayers(std::vector<Layer> layers)
{
    setLayers(std::move(layers), activeLayerId());
}

void CADDoc::setLayers(std::vector<Layer> layers, const QString& activeId)
{
    // Taken before replace(), so that the ids of layers about to vanish can still be queued below.
    const QStringList oldIds = m_layers->ids();
    m_layers->replace(std::move(layers), activeId);
    // The elements get their new copies before any layer signal goes out; otherwise receivers
    // would see elements with outdated visibility and lock flags.
    refreshLayerCopies();

    emit layersChanged();
    const QStringList newIds = m_layers->ids();
    for (const QString& id : newIds)
        updateLayerItem(id);
    queueLayerChanges(newIds + oldIds);
    markNeedsSave();
}

void CADDoc::refreshLayerCopies()
{
    // Elements to deselect are collected first and removed after the loop, so the selection
    // signals fire once, when each element's copy is current.
    ElementList outOfReach;
    for (const DocElementExPtr& element : elements()) {
        // An element whose layer no longer exists moves to the active layer here.
        const Layer current = layerOrActive(element->layerId());
        element->setLayer(current);
        if (!isEditable(current) && isSelected(element))
            outOfReach.append(element);
    }
    removeFromSelection(outOfReach);
}

bool CADDoc::setLayerColor(const QString& id, int red, int green, int blue)
{
    return editLayer(*this, id, [&](Layer& layer) {
        layer.red = red;
        layer.green = green;
        layer.blue = blue;
    });
}

bool CADDoc::setLayerName(const QString& id, const QString& name)
{
    return editLayer(*this, id, [&](Layer& layer) { layer.name = name; });
}

void CADDoc::ensureDefaultLayer()
{
    // An existing stack is left untouched, so repeated calls do no harm to the user's layers.
    if (!m_layers->layers().empty())
        return;
    Layer defaultLayer{QString()};
    defaultLayer.name = QStringLiteral("DEFAULT");
    setLayers({defaultLayer}, defaultLayer.uuid);
}

void CADDoc::fixOrphanedElementLayers()
{
    // Orphans go to the layer that is active on entry. The switch to an editable layer comes after
    // the loop and does not affect where they land.
    const Layer active = activeLayer();
    for (const DocElementExPtr& element : elements()) {
        if (!hasLayer(element->layerId()))
            element->setLayer(active);
    }
    if (!isEditable(active) && m_layers->preferEditable())
        emit layersChanged();
}
