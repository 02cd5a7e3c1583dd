/*
 * Settles which layer is active whenever the list or the choice changes. replace() asks
 * preferEditable() first and falls back on activate(), the one method here that changes a layer's
 * flags.
 */
#include "document/LayerStack.h"

#include <algorithm>

QStringList LayerStack::ids() const
{
    QStringList ids;
    for (const Layer& layer : m_layers)
        ids.append(layer.uuid);
    return ids;
}

const Layer* LayerStack::find(const QString& id) const
{
    const auto found = std::ranges::find(m_layers, id, &Layer::uuid);
    return found == m_layers.end() ? nullptr : &*found;
}

void LayerStack::replace(std::vector<Layer> layers, const QString& activeId)
{
    m_activeId = activeId;
    m_layers = std::move(layers);
    // Without layers the id asked for is kept, though it matches nothing.
    if (m_layers.empty())
        return;
    // An unknown id goes straight to the front layer, even if a later one is editable. A known but
    // locked or hidden one yields to the first editable layer.
    if (!find(m_activeId) || !preferEditable())
        activate(m_layers.front().uuid);
}

void LayerStack::activate(const QString& id)
{
    m_activeId = id;
    Layer& layer = *std::ranges::find(m_layers, id, &Layer::uuid);
    layer.visible = true;
    layer.locked = false;
}

void LayerStack::activateFirst()
{
    if (!m_layers.empty())
        m_activeId = m_layers.front().uuid;
}

bool LayerStack::preferEditable()
{
    if (const Layer* active = find(m_activeId); active && isEditable(*active))
        return true;
    const auto editable = std::ranges::find_if(m_layers, isEditable);
    if (editable == m_layers.end())
        return false;
    m_activeId = editable->uuid;
    return true;
}
